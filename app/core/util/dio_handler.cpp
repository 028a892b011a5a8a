#include "core/util/dio_handler.h"

#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"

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

void DioHandler::initialize() { initialize(ServerSettings::load()); }

void DioHandler::initialize(ServerSettings settings)
{
    if (httpClient_)
        throw AppError(QStringLiteral("The HTTP client is already set up"));
    httpClient_ = std::make_unique<HttpClient>(settings, addAccessToken);
    clientWithoutSession_ = std::make_unique<HttpClient>(settings);
    // Session renewal (a new token on status 401, the forced logout on status 410) joins here
    // as the shared client's error step: httpClient_->setErrorStep(...). Until then every
    // failure passes on unchanged.
}

HttpClient& DioHandler::httpClient() const { return existing(httpClient_); }
HttpClient& DioHandler::clientWithoutSession() const { return existing(clientWithoutSession_); }

}  // namespace tavrinex
