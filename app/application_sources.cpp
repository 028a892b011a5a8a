#include "application_sources.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/domain/usecase/logout_user_usecase.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

void ApplicationSources::fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateModel>)> completion)
{
    HomeRemoteDatasource::instance().fetchWindowsUpdateForceInfo(std::move(completion));
}

QString ApplicationSources::fetchAppStartingTune(const QString& courseLanguage)
{
    return HomeRemoteDatasource::instance().fetchAppStartingTune(courseLanguage);
}

void ApplicationSources::fetchSideAudio(const QString& courseLanguage)
{
    HomeRemoteDatasource::instance().fetchSideAudioFromDatabase(courseLanguage);
}

void ApplicationSources::logoutUser(std::function<void()> done)
{
    // The caller ends the local session whatever the server says.
    try {
        LogoutUserUsecase(HomeRemoteDatasource::instance()).call([done](const Outcome<APIResponse>&) { done(); });
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Logout failed: ") + QString::fromUtf8(error.what()));
        done();
    }
}

}  // namespace tavrinex
