#pragma once

#include "core/util/http/api_response.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavrinex {

// What the shared HTTP client needs of the learner's session: the access token every request
// carries, and for the session renewal the token refresh, the server logout and the session's
// preferences. Home implements it over its use cases and preferences and hands it to
// DioHandler::setSessionSource at start. Used on the UI thread.
class SessionSource {
public:
    using ResponseCompletion = std::function<void(Outcome<APIResponse>)>;

    virtual ~SessionSource() = default;

    virtual std::optional<QString> accessToken() const = 0;
    // The server calls complete once on the UI thread; they may also throw at once.
    virtual void refreshToken(const QString& deviceToken, ResponseCompletion completion) = 0;
    virtual void logoutUser(ResponseCompletion completion) = 0;
    // Keeps the tokens of a refreshed session.
    virtual void storeRefreshedTokens(const QString& accessToken, const QString& deviceToken) = 0;
    // Ends the session in the preferences.
    virtual void terminateUserSession() = 0;
};

}  // namespace tavrinex
