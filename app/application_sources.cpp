#include "application_sources.h"

#include "platform/app_error.h"

namespace tavrinex {

void ApplicationSources::fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateModel>)> completion)
{
    completion(Outcome<ForceUpdateModel>::failure(
        std::make_exception_ptr(AppError(QStringLiteral("The version check is not available")))));
}

QString ApplicationSources::fetchAppStartingTune(const QString&) { return QString(); }

void ApplicationSources::fetchSideAudio(const QString&) {}

void ApplicationSources::logoutUser(std::function<void()> done) { done(); }

}  // namespace tavrinex
