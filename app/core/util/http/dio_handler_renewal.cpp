/*
 * Renews or ends the session when a call through the session client fails. A 401 on a request not
 * yet resent fetches a device token, refreshes the access token and sends a copy once more. A 410
 * logs out on the server, ends the local session and leaves only the login screen. Any other
 * failure is passed on unchanged. refreshToken and logoutFromServer each refuse overlapping runs
 * with a busy flag, and they route both the session call's answer and any exception it throws
 * through one finish step, so the flag is cleared in both cases.
 */
#include "core/util/http/dio_handler.h"

#include "core/util/routing/navigation_service.h"
#include "core/util/http/push_notification_service.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// The new access token of a refresh answer, when it is a text.
std::optional<QString> newAccessToken(const Outcome<APIResponse>& outcome)
{
    // No outcome, or a failed response, yields no token, so the refresh counts as failed.
    if (!outcome.hasValue() || outcome.value().success() == nullptr)
        return std::nullopt;
    const auto* token = outcome.value().success()->as<nlohmann::ordered_json>();
    // Only a JSON string is taken; an object such as {"token": ...} yields nullopt.
    if (token == nullptr || !token->is_string())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

}  // namespace

void DioHandler::handleFailure(const HttpRequest& request, const HttpClientFailure& failure, HttpClient::Completion passOn)
{
    auto failed = Outcome<HttpAnswer>::failure(std::make_exception_ptr(failure));
    // A failure without an answer, such as no connection, gets status 0 and is passed on.
    const int status = failure.answer() ? failure.answer()->status : 0;
    // The resentAfterRefresh mark stops a second 401 from refreshing again, so a request is resent
    // at most once.
    if (status == 401 && !request.resentAfterRefresh)
        refreshAndSendAgain(request, std::move(failed), std::move(passOn));
    else if (status == 410)
        endSession(std::move(failed), std::move(passOn));
    else
        passOn(std::move(failed));
}

void DioHandler::refreshAndSendAgain(const HttpRequest& request, Outcome<HttpAnswer> failed, HttpClient::Completion passOn)
{
    pushNotificationService_->getDeviceToken([this, request, failed, passOn](std::optional<QString> deviceToken) {
        if (!deviceToken) {
            // Without a device token no refresh is tried, and the caller gets the original 401
            // failure.
            passOn(failed);
            return;
        }
        refreshToken(*deviceToken, [this, request, failed, passOn](bool refreshed) {
            if (!refreshed) {
                passOn(failed);
                return;
            }
            // The request step puts the new token into "Authorization" as it goes out.
            HttpRequest again = request;
            again.resentAfterRefresh = true;
            // The resend's failure goes through the error step again; because the request is
            // marked, a 401 is then passed on.
            httpClient_->send(std::move(again), passOn);
        });
    });
}

void DioHandler::endSession(Outcome<HttpAnswer> failed, HttpClient::Completion passOn)
{
    logoutFromServer([this, failed = std::move(failed), passOn = std::move(passOn)] {
        // Runs in the logout's completion whatever the server answered, so a failed server logout
        // still ends the local session.
        session_.get().terminateUserSession();
        // The navigator is looked up only after the frame, since it may be gone by then.
        scheduler_->runAfterNextFrame([] {
            if (Navigator* navigator = NavigationService::navigator())
                navigator->pushAsOnlyRoute(SessionScreens::loginScreen(false));
        });
        passOn(failed);
    });
}

void DioHandler::refreshToken(const QString& deviceToken, std::function<void(bool)> completion)
{
    // An overlapping refresh yields false, and its caller passes on its original failure.
    if (refreshTokenState_.value().busy) {
        logDeveloper(QStringLiteral("refresh token already busy"));
        completion(false);
        return;
    }
    refreshTokenState_.set({true});
    auto finish = [this, deviceToken, completion](const Outcome<APIResponse>& outcome) {
        const auto token = newAccessToken(outcome);
        // The tokens are stored before the flag clears and the completion runs, so the resend
        // carries the new token.
        if (token)
            session_.get().storeRefreshedTokens(*token, deviceToken);
        refreshTokenState_.set({false});
        completion(token.has_value());
    };
    try {
        session_.get().refreshToken(deviceToken, finish);
    } catch (...) {
        // A session call that throws, for example with no session source installed, counts as a
        // failed refresh and still resets the busy flag.
        finish(Outcome<APIResponse>::failure(std::current_exception()));
    }
}

void DioHandler::logoutFromServer(std::function<void()> completion)
{
    if (logoutUserState_.value().busy) {
        logDeveloper(QStringLiteral("logout  user already busy"));
        // A second forced logout completes at once, so its caller ends the session without waiting
        // for the first.
        completion();
        return;
    }
    logoutUserState_.set({true});
    auto finish = [this, completion](const Outcome<APIResponse>&) {
        logoutUserState_.set({false});
        completion();
    };
    try {
        session_.get().logoutUser(finish);
    } catch (...) {
        finish(Outcome<APIResponse>::failure(std::current_exception()));
    }
}

}  // namespace tavrinex
