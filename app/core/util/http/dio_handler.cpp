#include "core/util/http/dio_handler.h"

#include "core/util/http/push_notification_service.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"
#include "home/domain/usecase/session_usecases.h"
#include "platform/app_error.h"
#include "platform/qt_scheduler.h"

namespace tavrinex {
namespace {

void addAccessToken(HttpRequest& request)
{
    const auto token = LocalSfStorage().getAccessToken();
    request.setHeader("Authorization", "Bearer " + token.value_or(QStringLiteral("null")).toUtf8());
}

HttpClient& existing(const std::unique_ptr<HttpClient>& client)
{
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

DioHandler::DioHandler()
    : repository_(std::make_unique<HomeRepository>(HomeRemoteDatasource::instance())),
      refreshTokenUsecase_(std::make_unique<RefreshTokenUsecase>(*repository_))
{
    setPlatform(nullptr, nullptr);
}

DioHandler::~DioHandler() = default;

void DioHandler::initialize() { initialize(ServerSettings::load()); }

void DioHandler::initialize(ServerSettings settings)
{
    if (httpClient_)
        throw AppError(QStringLiteral("The HTTP client is already set up"));
    httpClient_ = std::make_unique<HttpClient>(settings, addAccessToken);
    clientWithoutSession_ = std::make_unique<HttpClient>(settings);
    logoutUserUsecase_ = std::make_unique<LogoutUserUsecase>(*repository_);
    httpClient_->setErrorStep([this](const HttpRequest& request, const HttpClientFailure& failure, HttpClient::Completion passOn) {
        handleFailure(request, failure, std::move(passOn));
    });
}

HttpClient& DioHandler::httpClient() const { return existing(httpClient_); }
HttpClient& DioHandler::clientWithoutSession() const { return existing(clientWithoutSession_); }

void DioHandler::setPlatform(Scheduler* scheduler, PushMessaging* pushMessaging)
{
    static auto* defaultPushMessaging = new NoPushMessaging;
    scheduler_ = scheduler ? scheduler : &sharedQtScheduler();
    pushNotificationService_ =
        std::make_unique<PushNotificationService>(pushMessaging ? *pushMessaging : *defaultPushMessaging, *scheduler_);
}

}  // namespace tavrinex
