/*
 * Implements the start-up source interfaces over one repository, which pairs the remote
 * datasource's shared instance with the scheduler. Each call constructs a fresh use case over that
 * repository and runs it.
 */
#include "application_sources.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/domain/usecase/configuration_loader_usecases.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/session_usecases.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

ApplicationSources::ApplicationSources(Scheduler& scheduler) : repository_(HomeRemoteDatasource::instance(), scheduler)
{
}

void ApplicationSources::fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateInfo>)> completion)
{
    ForceUpdateUsecase(repository_).call(std::move(completion));
}

QString ApplicationSources::fetchAppStartingTune(const QString& courseLanguage)
{
    return FetchAppStartingTuneUsecase(repository_).call(courseLanguage);
}

void ApplicationSources::fetchSideAudio(const QString& courseLanguage)
{
    FetchSideAudioUsecase(repository_).call(courseLanguage);
}

void ApplicationSources::logoutUser(std::function<void()> done)
{
    // The caller ends the local session whatever the server says.
    try {
        // The outcome is ignored, so done runs on success and on failure alike.
        LogoutUserUsecase(repository_).call([done](const Outcome<APIResponse>&) { done(); });
    } catch (const std::exception& error) {
        // If the use case throws while the logout is being started, the message is logged and done
        // still runs.
        logDeveloper(QStringLiteral("Logout failed: ") + QString::fromUtf8(error.what()));
        done();
    }
}

}  // namespace tavrinex
