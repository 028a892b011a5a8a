#pragma once

#include "home/presentation/logic/splash_sources.h"
#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/navigator.h"
#include "platform/scheduler.h"

#include <memory>

namespace tavrinex {

// Where the splash screen leads: the lesson list while a session is live, else the login
// screen. Later screens replace the stand-ins behind these.
struct StartScreenRoutes {
    std::function<Route()> lessonList;
    std::function<Route()> login;
};

// The first screen's work: play the course's start tune, wait a second, sign out a stored user
// who is not an individual learner, and replace the splash with the next screen.
class SplashScreenController {
public:
    struct Services {
        Scheduler& scheduler;
        AudioPlayerFactory& audioPlayers;
        Navigator& navigator;
        StartTuneSource& startTune;
        SideAudioSource& sideAudio;
        SessionEnder& session;
    };

    SplashScreenController(Services services, StartScreenRoutes routes);
    ~SplashScreenController();

    SplashScreenController(const SplashScreenController&) = delete;
    SplashScreenController& operator=(const SplashScreenController&) = delete;

    // Loads the side sounds and starts the tune.
    void start();

    void callFetchAllAudios();
    void playAppStartingTune();
    // Returns at once; the next screen follows one second later.
    void navigateToNextScreen();

private:
    void tuneFailed(const QString& error);
    void leaveSplash();
    void logoutFromServer(std::function<void()> done);
    void releaseTunePlayer();

    Services services_;
    StartScreenRoutes routes_;
    std::shared_ptr<AudioPlayer> appTunePlayer;
    Subscription tuneStates_;
    bool leaving_ = false;
    TimerHandle waitTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
