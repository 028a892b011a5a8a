/*
 * Sends the learner's edited profile to the server as a PUT of "user" and turns the answer into a
 * success flag and message. On status 200 the returned user data is stored locally, and the
 * message is the user's id. Other statuses and network failures become fixed messages for the
 * learner. Anything else resultOf raises becomes a failed Outcome, so the completion runs once per
 * answer.
 */
#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/server_request.h"
#include "home/data/model/final_user_details_model.h"
#include "home/data/model/json_fields.h"
#include "platform/diagnostic_log.h"
#include "platform/format_error.h"

namespace tavrinex {
namespace {

const QString noInternet = QStringLiteral("No internet connection.");
const QString updateFailed = QStringLiteral("Something went wrong, error occurred while updating user on the server.");

// What the learner is told; a status-200 answer without data.user raises instead.
EditProfileAPIResultModel resultOf(const Outcome<HttpAnswer>& outcome)
{
    try {
        // A failed request is expected to raise here and be caught below, where an unreachable
        // network gets its own message.
        const HttpAnswer& answer = outcome.value();
        // The status only: the answer holds the learner's personal data.
        logDeveloper(QStringLiteral("Response status code - ") + QString::number(answer.status));
        if (answer.status != 200) {
            // For example, a 500 answer yields false with "received response with status code
            // 500."
            return {{false, QStringLiteral("Something went wrong, received response with status code %1.").arg(answer.status)}};
        }
        const JsonValue& user = JsonFields(JsonFields(answer.data).objectMember("data")).objectMember("user");
        // The whole answer is handed to storage, not only the user object.
        LocalSfStorage().updateUserData(answer.data);
        return {{true, QString::number(FinalUserDetailsModel::fromJson(user).id)}};
    } catch (const HttpClientFailure& failure) {
        return {{false, failure.networkUnreachable() ? noInternet : updateFailed}};
    } catch (const FormatError&) {
        return {{false, updateFailed}};
    }
}

}  // namespace

void HomeRemoteDatasource::editUserOnServer(const UserDetailsEntity& details,
                                            std::function<void(Outcome<EditProfileAPIResultModel>)> completion)
{
    JsonValue user;
    // The seven profile fields are sent as strings in this fixed set of keys; empty fields are
    // sent as empty strings.
    for (const auto& [key, value] : {std::pair{"name", &details.name}, {"mobile", &details.mobile}, {"dob", &details.dob},
                                     {"gender", &details.gender}, {"state", &details.state},
                                     {"latitude", &details.latitude}, {"longitude", &details.longitude}})
        user[key] = value->toStdString();
    JsonValue body;
    body["user"] = std::move(user);
    // The locale header is fixed to "HI" whatever the learner's course.
    const auto request = ServerRequest("PUT", QStringLiteral("user")).contentType().apiKey().locale(QStringLiteral("HI")).body(body);
    DioHandler::shared().httpClient().send(request.build(), [completion = std::move(completion)](const Outcome<HttpAnswer>& outcome) {
        // The optional lets the try and catch paths each build the Outcome once, and completion is
        // then called outside the try.
        std::optional<Outcome<EditProfileAPIResultModel>> result;
        try {
            result.emplace(resultOf(outcome));
        } catch (...) {
            result.emplace(Outcome<EditProfileAPIResultModel>::failure(std::current_exception()));
        }
        completion(std::move(*result));
    });
}

}  // namespace tavrinex
