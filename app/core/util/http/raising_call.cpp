/*
 * Sends one request and passes on only a 200 answer with a body, or the client's own failure. Any
 * other answer is logged with the caller's lines and replaced by a generic application error.
 */
#include "core/util/http/raising_call.h"

#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

void sendRaisingCall(HttpClient& client, HttpRequest request, RaisingCallLines lines,
                     std::function<void(Outcome<HttpAnswer>)> completion)
{
    client.send(std::move(request), [lines = std::move(lines), completion = std::move(completion)](Outcome<HttpAnswer> answer) {
        if (!answer.hasValue() || (answer.value().status == 200 && answer.value().hasBody())) {
            completion(std::move(answer));
            return;
        }
        const HttpAnswer& received = answer.value();
        // A 200 reaching this point has no body, so its line carries the status and whatever body
        // bytes came. Any other status logs only its fixed line.
        if (received.status == 200)
            logDeveloper(lines.emptyAnswer + QString::number(received.status) + QStringLiteral(" with body (") +
                         QString::fromUtf8(received.body) + QLatin1Char(')'));
        else
            logDeveloper(lines.otherSuccessStatus);
        completion(Outcome<HttpAnswer>::failure(
            std::make_exception_ptr(AppError(QStringLiteral("Something went wrong, please try again")))));
    });
}

}  // namespace tavrinex
