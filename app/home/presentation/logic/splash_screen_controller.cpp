/*
 * Drives the splash screen. It starts loading the course's side sounds, plays the course's start
 * tune and leaves once the tune completes or fails. A missing course language also leads to
 * leaving. Leaving waits one second, signs out a stored user who is not an individual, and
 * replaces the splash with the lesson list while a session is live, otherwise with the login
 * screen. Every callback goes through guard_, and leaving_ makes the exit happen once however many
 * endings arrive.
 */
#include "home/presentation/logic/splash_screen_controller.h"

#include "core/util/session/constant.h"
#include "core/util/content/content_file.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_directories.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <nlohmann/json.hpp>

namespace tavrinex {
namespace {

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

// Users of an institute are signed out at every start; a missing type is an individual.
bool isIndividualUser(const QString& userObject)
{
    // Parsing with exceptions off returns a discarded value on bad input, which counts as
    // individual. So do a missing or non-string user_type. {"user_type":"Individual"} is
    // individual; {"user_type":"institute"} is not.
    const auto user = nlohmann::json::parse(userObject.toStdString(), nullptr, false);
    if (!user.is_object())
        return true;
    const auto type = user.find("user_type");
    if (type == user.end() || !type->is_string())
        return true;
    return QString::fromStdString(type->get<std::string>()).toLower() == QLatin1String("individual");
}

}  // namespace

SplashScreenController::SplashScreenController(Services services, StartScreenRoutes routes)
    : services_(services), routes_(std::move(routes))
{
}

// Releasing the guard first means a tune ending or timer firing during teardown cannot navigate.
SplashScreenController::~SplashScreenController()
{
    guard_.release();
    waitTimer_.cancel();
    releaseTunePlayer();
}

void SplashScreenController::start()
{
    Constants::changeScreenOrientation(true);
    callFetchAllAudios();
    appTunePlayer = services_.audioPlayers.createPlayer();
    playAppStartingTune();
}

void SplashScreenController::callFetchAllAudios()
{
    const auto courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    // Without a stored course there is nothing to load. A failed load is only logged, so the tune
    // still plays.
    if (!courseLanguage)
        return;
    try {
        services_.sideAudio.fetchSideAudio(*courseLanguage);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception occur in splash screen ") + errorText(error));
    }
}

void SplashScreenController::playAppStartingTune()
{
    const auto courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    // With no course there is no tune to wait for, so leaving starts at once.
    if (!courseLanguage) {
        navigateToNextScreen();
        return;
    }
    // Returns without leaving when the player has already been released.
    if (appTunePlayer->state() == PlayerState::released)
        return;
    try {
        const QString tune = services_.startTune.fetchAppStartingTune(*courseLanguage);
        // The splash trims the stored code before it picks the folders.
        const auto folder = courseContentFolder(AppDirectories::applicationSupport(), courseLanguage->trimmed().toLower(),
                                                {QStringLiteral("sound_configurations"), QStringLiteral("audios")});
        if (!folder)
            throw AppError(QStringLiteral("No content folder for the course ") + *courseLanguage);
        // The player is stopped before the new bytes are loaded, so only this tune's completion
        // reaches the subscription below.
        appTunePlayer->stop();
        const std::optional<QByteArray> bytes = readContentFile(*folder, tune);
        if (!bytes)
            throw AppError(QStringLiteral("No start tune at ") + *folder + tune);
        // A normal completion and a play error both lead to navigateToNextScreen, possibly both;
        // leaving_ absorbs the second.
        tuneStates_ = appTunePlayer->onPlayerStateChanged(guard_.wrap([this](PlayerState state) {
            if (state == PlayerState::completed)
                navigateToNextScreen();
        }));
        appTunePlayer->play(*bytes, guard_.wrap([this](const std::optional<AppError>& error) {
            if (error)
                tuneFailed(error->message());
        }));
    } catch (const std::exception& error) {
        tuneFailed(errorText(error));
    }
}

void SplashScreenController::tuneFailed(const QString& error)
{
    navigateToNextScreen();
    logDeveloper(QStringLiteral("Exception accur in playing aap starting tune in splash screen ") + error);
}

void SplashScreenController::navigateToNextScreen()
{
    // The tune may end and fail, or end twice; the splash is left once.
    if (leaving_)
        return;
    leaving_ = true;
    // The one-second delay holds even when the tune failed or no course was stored.
    waitTimer_ = services_.scheduler.runAfter(std::chrono::seconds(1), guard_.wrap([this] {
        const auto userObject = LocalSfStorage().getUserObject();
        // A user whose stored object is missing stays signed in; only a stored, non-individual
        // user is logged out.
        if (userObject && !isIndividualUser(*userObject))
            logoutFromServer(guard_.wrap([this] { leaveSplash(); }));
        else
            leaveSplash();
    }));
}

void SplashScreenController::leaveSplash()
{
    const bool sessionLive = LocalSfStorage().isUserSessionLive();
    // The session is read before the player is released, and the player is released before the
    // route is replaced.
    releaseTunePlayer();
    services_.navigator.pushReplacement(sessionLive ? routes_.lessonList() : routes_.login());
}

void SplashScreenController::logoutFromServer(std::function<void()> done)
{
    // Ends the local session and continues, whether the server logout ran or threw.
    auto endLocalSession = [done = std::move(done)] {
        LocalSfStorage().terminateUserSession();
        done();
    };
    try {
        services_.session.logoutUser(endLocalSession);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Logout failed: ") + errorText(error));
        endLocalSession();
    }
}

void SplashScreenController::releaseTunePlayer()
{
    // The subscription is cancelled before stopping, so a completion raised by stop cannot start
    // navigation.
    tuneStates_.cancel();
    if (!appTunePlayer || appTunePlayer->state() == PlayerState::released)
        return;
    try {
        appTunePlayer->stop();
        appTunePlayer->release();
    } catch (const AppError& error) {
        logDeveloper(error.message());
    }
}

}  // namespace tavrinex
