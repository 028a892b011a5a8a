/*
 * Sends a request through the HTTP client and turns its outcome into an APIResponse, also
 * reporting the status the server answered with. A 200 answer is decoded by the caller's reader.
 * Any other delivered answer becomes a failure carrying the body text. Client failures and reader
 * errors go through the failure ladder, and whatever the ladder rethrows becomes the outcome's
 * error.
 */
#include "core/util/http/standard_call.h"

#include "platform/format_error.h"

namespace tavrinex {
namespace {

// The "message" member of a failed answer whose body is a JSON object, when it is not null.
std::optional<QString> serverMessage(const HttpClientFailure& failure)
{
    // Only an answer whose parsed data is a JSON object can carry a message. A string member is
    // used as it is and any other non-null value as its JSON text, so {"message": 5} gives "5".
    if (!failure.answer() || !failure.answer()->data.is_object())
        return std::nullopt;
    const auto& body = failure.answer()->data;
    const auto message = body.find("message");
    if (message == body.end() || message->is_null())
        return std::nullopt;
    return QString::fromStdString(message->is_string() ? message->get<std::string>() : message->dump());
}

APIResponse responseOf(const HttpAnswer& answer, const ResultReader& readResult)
{
    // Every delivered status other than 200 yields code 400, whatever the server sent, with the
    // body as text, or none when the body is empty.
    if (answer.status == 200)
        return ApiSuccessResponse{readResult(answer)};
    std::optional<QString> text;
    if (!answer.body.isEmpty())
        text = QString::fromUtf8(answer.body);
    return APIFailedResponse{text, 400};
}

Outcome<APIResponse> outcomeOf(const Outcome<HttpAnswer>& answer, const ResultReader& readResult)
{
    // value() rethrows the client failure of a failed outcome here, and the reader may also throw.
    // Both reach the ladder, and an error the ladder rethrows is caught again and kept as the
    // outcome's error.
    try {
        return responseOf(answer.value(), readResult);
    } catch (...) {
        try {
            return APIResponse(failureFromLadder(std::current_exception()));
        } catch (...) {
            return Outcome<APIResponse>::failure(std::current_exception());
        }
    }
}

std::optional<int> answeredStatus(const Outcome<HttpAnswer>& answer)
{
    if (answer.hasValue())
        return answer.value().status;
    // For a failed outcome, value() rethrows its error. Only a client failure that holds an answer
    // gives a status; any other error gives none.
    try {
        answer.value();
    } catch (const HttpClientFailure& failure) {
        if (failure.answer())
            return failure.answer()->status;
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

APIFailedResponse failureFromLadder(std::exception_ptr error)
{
    try {
        // Only client failures and format errors are caught here. Any other error leaves this
        // function as it came, for the caller to handle.
        std::rethrow_exception(error);
    } catch (const HttpClientFailure& failure) {
        switch (failure.kind()) {
        case HttpClientFailure::Kind::NetworkError:
            return {QStringLiteral("No Internet Connection"), 400};
        case HttpClientFailure::Kind::ConnectionError:
            // A connection error is the one case given code 404. It and the default case prefer
            // the server's message over the fixed text.
            return {serverMessage(failure).value_or(QStringLiteral("Please connect to internet")), 404};
        default:
            return {serverMessage(failure).value_or(QStringLiteral("Something Went Wrong,Please try again")), 400};
        }
    } catch (const FormatError&) {
        return {QStringLiteral("Invalid Format"), 400};
    }
}

void sendStandardCall(HttpClient& client, HttpRequest request, ResultReader readResult,
                      std::function<void(Outcome<APIResponse>)> completion)
{
    // The plain form is the status-seeing form with the status dropped, so both share one path
    // through outcomeOf.
    sendStandardCallSeeingStatus(client, std::move(request), std::move(readResult),
                                 [completion = std::move(completion)](Outcome<APIResponse> outcome, std::optional<int>) {
                                     completion(std::move(outcome));
                                 });
}

void sendStandardCallSeeingStatus(HttpClient& client, HttpRequest request, ResultReader readResult,
                                  StatusSeeingCompletion completion)
{
    client.send(std::move(request), [readResult = std::move(readResult), completion = std::move(completion)](
                                        const Outcome<HttpAnswer>& answer) {
        // The status is taken from the same outcome independently of the response, so a ladder
        // failure can still report the status the server sent.
        completion(outcomeOf(answer, readResult), answeredStatus(answer));
    });
}

}  // namespace tavrinex
