#pragma once

#include "core/util/http/http_client.h"

#include <functional>

namespace tavrinex {

// The diagnostic lines of a call that raises instead of yielding a failure result.
struct RaisingCallLines {
    // Logged with the status and the body after it when status 200 comes without a body.
    QString emptyAnswer;
    // Logged alone for another status from 201 to 299.
    QString otherSuccessStatus;
};

// Sends one request of a call without the failure ladder: status 200 with a body yields the
// answer; 200 without a body or another status from 201 to 299 logs its line and fails with
// "Something went wrong, please try again"; the client's own failures pass on unchanged.
void sendRaisingCall(HttpClient& client, HttpRequest request, RaisingCallLines lines,
                     std::function<void(Outcome<HttpAnswer>)> completion);

// The same, with the answer decoded by `read`; an error of `read` reaches the completion.
template <typename T>
void sendRaisingCall(HttpClient& client, HttpRequest request, RaisingCallLines lines,
                     std::function<T(const HttpAnswer&)> read, std::function<void(Outcome<T>)> completion)
{
    sendRaisingCall(client, std::move(request), std::move(lines),
                    [read = std::move(read), completion = std::move(completion)](const Outcome<HttpAnswer>& answer) {
                        std::optional<T> result;
                        try {
                            result = read(answer.value());
                        } catch (...) {
                            completion(Outcome<T>::failure(std::current_exception()));
                            return;
                        }
                        completion(std::move(*result));
                    });
}

}  // namespace tavrinex
