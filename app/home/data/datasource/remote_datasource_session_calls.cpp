/*
 * Sends the session and account calls: login, logout, token refresh, forgotten password, signup,
 * username check and password change. Login, forgotten password and signup build their request
 * from content type, API key and marathiLocale; the rest use ServerRequest::standard. Each call
 * hands sendStandardCall a reader for the answer. Login stores the returned token. Logout first
 * sends the unacknowledged progress, then clears the local progress rows in the reader of its own
 * answer.
 */
#include "core/util/http/dio_handler.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/server_request.h"
#include "home/data/model/final_user_details_model.h"
#include "home/data/model/json_fields.h"
#include "platform/device_identifier.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

std::string text(const QString& value) { return value.toStdString(); }

void send(const ServerRequest& request, ResultReader readResult, HomeRemoteDatasource::ResponseCompletion completion)
{
    sendStandardCall(DioHandler::shared().httpClient(), request.build(), std::move(readResult), std::move(completion));
}

// A login answer without a readable token still logs the learner in; the reason is logged (it
// never holds the token itself).
void storeAccessToken(const JsonValue& answer)
{
    try {
        // The token is read from data.token. A missing or unreadable token ends in the AppError
        // caught below.
        const auto token = JsonFields(JsonFields(answer).objectMember("data")).text("token");
        LocalSfStorage().setAccessToken(required(token, "token"));
    } catch (const AppError& error) {
        logDeveloper(error.message());
    }
}

}  // namespace

void HomeRemoteDatasource::loginUser(const QString& password, const QString& userName, ResponseCompletion completion)
{
    JsonValue body;
    body["username"] = text(userName);
    body["password"] = text(password);
    body["device_id"] = text(deviceIdentifier());
    // The login always sends an empty notification token; refreshToken is the call that carries
    // one.
    body["notification_token"] = "";
    const auto request = ServerRequest("POST", QStringLiteral("sessions/login")).contentType().apiKey().locale(marathiLocale).body(body);
    send(request, [](const HttpAnswer& answer) -> std::any {
        // The stored FCM token is cleared whenever this reader runs, before the access token is
        // stored.
        LocalSfStorage().setFcmToken(QString());
        storeAccessToken(answer.data);
        return answer.data;
    }, std::move(completion));
}

void HomeRemoteDatasource::logoutUser(ResponseCompletion completion)
{
    // Without a stored course language, the failure reaches the completion directly and no request
    // is made.
    if (!LocalSfStorage().getCurrentCourseLanguage()) {
        completion(Outcome<APIResponse>::failure(
            std::make_exception_ptr(AppError(QStringLiteral("No course language is stored")))));
        return;
    }
    // While the learner is still signed in, what the server has not acknowledged goes, each
    // record as first sent; whatever it still lacks stays the learner's, for their next login.
    // The other progress rows are the server's already (taken or pulled): sent again they would
    // be stored twice. The logout goes on whatever the uploads give.
    sendUnsentProgress([this, completion = std::move(completion)] {
        send(ServerRequest::standard("DELETE", QStringLiteral("sessions/destroy"), marathiLocale),
             [this](const HttpAnswer& answer) -> std::any {
                 // Local progress rows are deleted only once the logout answer is read; the
                 // returned count is discarded.
                 deleteAllProgressAfterLogout();
                 return answer.data;
             },
             completion);
    });
}

void HomeRemoteDatasource::refreshToken(const QString& deviceToken, ResponseCompletion completion)
{
    JsonValue body;
    body["notification_token"] = text(deviceToken);
    auto request = ServerRequest::standard("POST", QStringLiteral("sessions/refresh"), marathiLocale);
    // The device token goes both in a notification_token header and in the body.
    request.header("notification_token", deviceToken.toUtf8()).body(body);
    send(request, answerMember("data"), std::move(completion));
}

void HomeRemoteDatasource::sendEmailForForgotPassword(const QString& userName, ResponseCompletion completion)
{
    JsonValue body;
    body["username"] = text(userName);
    // The completion receives only the answer's "message" member.
    send(ServerRequest("POST", QStringLiteral("sessions/forgot_password")).contentType().apiKey().locale(marathiLocale).body(body),
         answerMember("message"), std::move(completion));
}

void HomeRemoteDatasource::signupUser(const UserDetailsEntity& details, const QString& userName,
                                      ResponseCompletion completion)
{
    JsonValue user;
    user["name"] = text(details.name);
    user["mobile"] = text(details.mobile);
    user["email"] = text(details.email);
    user["gender"] = text(details.gender);
    user["password"] = text(details.password);
    user["dob"] = text(details.dob);
    user["state"] = text(details.state);
    user["device_id"] = text(deviceIdentifier());
    user["latitude"] = text(details.latitude);
    user["longitude"] = text(details.longitude);
    // Every signup is sent with the user type "Individual".
    user["user_type"] = "Individual";
    user["username"] = text(userName);
    JsonValue body;
    body["user"] = std::move(user);
    send(ServerRequest("POST", QStringLiteral("users")).contentType().apiKey().locale(marathiLocale).body(body),
         [](const HttpAnswer& answer) -> std::any {
             const JsonFields data(JsonFields(answer.data).objectMember("data"));
             // The completion gets a FinalUserDetailsModel read from data.user, not the raw
             // answer.
             return FinalUserDetailsModel::fromJson(data.objectMember("user"));
         },
         std::move(completion));
}

void HomeRemoteDatasource::checkUserName(const UserDetailsEntity& details, const QString& userName,
                                         ResponseCompletion completion)
{
    JsonValue user;
    user["name"] = text(details.name);
    user["email"] = text(details.email);
    user["username"] = text(userName);
    JsonValue body;
    body["user"] = std::move(user);
    // This GET request carries a JSON body.
    auto request = ServerRequest::standard("GET", QStringLiteral("user/unique_username"), marathiLocale);
    send(request.body(body), [](const HttpAnswer& answer) -> std::any {
        const JsonValue& data = JsonFields(answer.data).present("data");
        // When data is an object holding "suggestions", only the suggestions are returned. Any
        // other data, object or not, is returned whole.
        if (data.is_object() && JsonFields(data).has("suggestions"))
            return data["suggestions"];
        return data;
    }, std::move(completion));
}

void HomeRemoteDatasource::changePassword(const QString& password, ResponseCompletion completion)
{
    JsonValue user;
    user["password"] = text(password);
    JsonValue body;
    body["user"] = std::move(user);
    auto request = ServerRequest::standard("PUT", QStringLiteral("user/change_password"), marathiLocale);
    send(request.body(body), wholeAnswer(), std::move(completion));
}

}  // namespace tavrinex
