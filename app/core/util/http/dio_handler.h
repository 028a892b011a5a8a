#pragma once

#include "core/util/http/http_client.h"
#include "core/util/http/session_source.h"
#include "core/util/registration/registered_service.h"
#include "platform/observable.h"

#include <functional>
#include <memory>

namespace tavrinex {

class PushMessaging;
class PushNotificationService;
class Scheduler;

// Busy flag of the forced logout.
struct LogoutUserState {
    bool busy = false;
    bool operator==(const LogoutUserState&) const = default;
};

// Busy flag of the token refresh.
struct RefreshTokenState {
    bool busy = false;
    bool operator==(const RefreshTokenState&) const = default;
};

// Owns the process-wide HTTP client of the server calls. Its request step puts
// "Authorization: Bearer <access token>" ("Bearer null" without a token) on every request. Its
// error step renews the session: a status 401 gets a device token, a token refresh and one
// second sending; a status 410 logs out, ends the session and leaves the login screen as the
// only route. Lives on the UI thread.
class DioHandler {
public:
    static DioHandler& shared();

    // Creates the clients from the server settings read at start. Runs once; a second call
    // throws AppError.
    void initialize();
    void initialize(ServerSettings settings);

    // The shared client; throws AppError before `initialize`.
    HttpClient& httpClient() const;
    // A client without the request and error steps, for the calls that must not carry the
    // session (the version check).
    HttpClient& clientWithoutSession() const;

    // The platform services the session renewal waits and asks with. The application sets them
    // at start; nullptr restores the defaults (Qt timers, the desktop's push messaging).
    void setPlatform(Scheduler* scheduler, PushMessaging* pushMessaging);
    // The session the requests carry and the renewal refreshes or ends; home installs it at
    // start. Until then sending a request and the renewal's steps throw AppError.
    void setSessionSource(std::unique_ptr<SessionSource> session);

    // Yields true when a new access token was obtained and stored (with the device token). While
    // a refresh runs another is refused with false.
    void refreshToken(const QString& deviceToken, std::function<void(bool)> completion);
    // The server logout of the forced logout; completes whatever its result. While one runs
    // another is refused at once.
    void logoutFromServer(std::function<void()> completion);

    // The no-internet dialog: when the application's navigator has a screen, shows it after
    // the next frame, with "Retry" running onRetry and "Close" running onClose; returns at once.
    // Without a screen nothing is shown and neither action runs. Note the order: close first.
    void showInternetConnectivityDialog(std::function<void()> onClose, std::function<void()> onRetry);

    Observable<LogoutUserState>& logoutUserState() { return logoutUserState_; }
    Observable<RefreshTokenState>& refreshTokenState() { return refreshTokenState_; }

private:
    DioHandler();
    ~DioHandler();

    void handleFailure(const HttpRequest& request, const HttpClientFailure& failure, HttpClient::Completion passOn);
    void refreshAndSendAgain(const HttpRequest& request, Outcome<HttpAnswer> failed, HttpClient::Completion passOn);
    void endSession(Outcome<HttpAnswer> failed, HttpClient::Completion passOn);

    RegisteredService<SessionSource> session_{QStringLiteral("No session source is registered")};
    std::unique_ptr<HttpClient> httpClient_;
    std::unique_ptr<HttpClient> clientWithoutSession_;
    Observable<LogoutUserState> logoutUserState_;
    Observable<RefreshTokenState> refreshTokenState_;
    Scheduler* scheduler_ = nullptr;
    std::unique_ptr<PushNotificationService> pushNotificationService_;
};

}  // namespace tavrinex
