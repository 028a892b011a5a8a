#pragma once

#include "core/util/http/api_response.h"
#include "core/util/http/http_client.h"

#include <any>
#include <exception>
#include <functional>

namespace tavrinex {

// Sends one request and turns the outcome into an APIResponse: status 200 gives the reader's
// result, another status from 201 to 299 a failure with the body's text and code 400, and
// failures go through the failure ladder. What the ladder does not catch (a reader's error
// other than a format error) reaches the completion as the outcome's error.
using ResultReader = std::function<std::any(const HttpAnswer&)>;
void sendStandardCall(HttpClient& client, HttpRequest request, ResultReader readResult,
                      std::function<void(Outcome<APIResponse>)> completion);

// The same call, its completion also told the HTTP status the server answered with (none when
// no answer came: no connection, a broken one, no answer in time).
using StatusSeeingCompletion = std::function<void(Outcome<APIResponse>, std::optional<int> answeredStatus)>;
void sendStandardCallSeeingStatus(HttpClient& client, HttpRequest request, ResultReader readResult,
                                  StatusSeeingCompletion completion);

// The failure ladder: maps an error of a call to its failure result, or rethrows it.
APIFailedResponse failureFromLadder(std::exception_ptr error);

}  // namespace tavrinex
