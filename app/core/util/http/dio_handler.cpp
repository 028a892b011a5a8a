/*
 * Sets up the process-wide handler: a singleton created on first use, two HTTP clients built from
 * the server settings, and the platform services the session renewal uses. The session client's
 * request step reads the installed session's access token on each send, and its error step hands
 * failures to handleFailure; the second client has neither step. initialize must run once before
 * httpClient or clientWithoutSession. The constructor already calls setPlatform, so a scheduler
 * and a push service exist from the start.
 */
#include "core/util/http/dio_handler.h"

#include "core/util/http/push_notification_service.h"
#include "platform/app_error.h"
#include "platform/qt_scheduler.h"

namespace tavrinex {
namespace {

void addAccessToken(HttpRequest& request, const std::optional<QString>& token)
{
    // A missing token goes out as the text "Bearer null"; the header is never dropped.
    request.setHeader("Authorization", "Bearer " + token.value_or(QStringLiteral("null")).toUtf8());
}

HttpClient& existing(const std::unique_ptr<HttpClient>& client)
{
    // Both accessors go through this check, so using a client before initialize throws instead of
    // dereferencing null.
    if (!client)
        throw AppError(QStringLiteral("The HTTP client is not set up"));
    return *client;
}

}  // namespace

DioHandler& DioHandler::shared()
{
    // Kept until exit and never destroyed, so its network objects never outlive Qt's.
    static auto* instance = new DioHandler;
    return *instance;
}

DioHandler::DioHandler() { setPlatform(nullptr, nullptr); }

DioHandler::~DioHandler() = default;

void DioHandler::initialize() { initialize(ServerSettings::load()); }

void DioHandler::initialize(ServerSettings settings)
{
    if (httpClient_)
        throw AppError(QStringLiteral("The HTTP client is already set up"));
    httpClient_ = std::make_unique<HttpClient>(
        settings, [this](HttpRequest& request) { addAccessToken(request, session_.get().accessToken()); });
    clientWithoutSession_ = std::make_unique<HttpClient>(settings);
    httpClient_->setErrorStep([this](const HttpRequest& request, const HttpClientFailure& failure, HttpClient::Completion passOn) {
        handleFailure(request, failure, std::move(passOn));
    });
}

HttpClient& DioHandler::httpClient() const { return existing(httpClient_); }
HttpClient& DioHandler::clientWithoutSession() const { return existing(clientWithoutSession_); }

void DioHandler::setPlatform(Scheduler* scheduler, PushMessaging* pushMessaging)
{
    // Created once and never freed, so the reference handed to the service stays valid across
    // later setPlatform calls.
    static auto* defaultPushMessaging = new NoPushMessaging;
    scheduler_ = scheduler ? scheduler : &sharedQtScheduler();
    pushNotificationService_ =
        std::make_unique<PushNotificationService>(pushMessaging ? *pushMessaging : *defaultPushMessaging, *scheduler_);
}

void DioHandler::setSessionSource(std::unique_ptr<SessionSource> session) { session_.install(std::move(session)); }

}  // namespace tavrinex
