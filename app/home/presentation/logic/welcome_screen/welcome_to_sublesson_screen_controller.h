#pragma once

#include "core/util/common_functions/common_function_util.h"
#include "core/util/routing/screen_context.h"
#include "home/domain/repo/home_repository_base.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "home/presentation/logic/welcome_screen/dubious_instruction_choice.h"
#include "home/presentation/logic/welcome_screen/sub_lesson_introduction.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/text_to_speech.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace tavrinex {

class Keyboard;

// The start of every sub-lesson (Constants::subLessonList at Constants::currentSubLessonIndex):
// records that it has begun, plays the start tune, says how much of the lesson is done, plays
// the instruction (with a dubious-key instruction in key-acquaintance sub-lessons), then waits
// for Enter or, in most key-acquaintance sub-lessons, goes on by itself to the route named by
// the sub-lesson's lesson type. Its key handler is attached 200 ms after it is built.
class WelcomeToSublessonScreenController {
public:
    struct Services {
        // Its navigator makes every route change; its platform services give the scheduler,
        // clock, keyboard, players and speech.
        ScreenContext& screen;
        HomeRepositoryBase& repository;
        RandomSource& random;
    };

    // isLessonStart: a lesson run begins here, so the test counters start afresh.
    WelcomeToSublessonScreenController(Services services, bool isLessonStart);
    ~WelcomeToSublessonScreenController();

    WelcomeToSublessonScreenController(const WelcomeToSublessonScreenController&) = delete;
    WelcomeToSublessonScreenController& operator=(const WelcomeToSublessonScreenController&) = delete;

    // Shown in the bar while above 0.
    Observable<IntegerOrReal> completionPercentage{qint64(0)};
    // Set once the press-Enter prompt has begun.
    Observable<bool> pressEnterPromptShown{false};
    Observable<QString> instructionText;

    // The sub-lesson opens without Enter; the screen then shows no START.
    bool autoStartLesson() const { return autoStartLesson_; }
    bool keyboardHandlerAdded() const { return keyboardHandlerAdded_; }

    // START took the focus: the press-Enter prompt plays.
    void buttonGetFocused(bool hasFocus);

    // Silences and releases everything and detaches the key handler; nothing runs afterwards.
    void dispose();

private:
    using Step = std::function<void()>;

    void init();
    void setDubiousKeyFeature(const QString& routeName);
    void setupTts();
    // Saves the sub-lesson's start locally, starts its upload and then runs `done`, without
    // waiting for the server's answer.
    void saveCurrentUserProgressFromServer(Step done);

    // The spoken sequence, each step after the one before has ended.
    void playSublessonStartTune();
    void navigateToNextScreen();
    void listenCurrentProgress(const IntegerOrReal& percentage);
    void playSublessonInstruction();
    void playDubiousKeyInstruction();
    void startOrPrompt();
    void playPressEnterPrompt();
    // Plays the prompt on the role's player (its text spoken when it cannot be played) and
    // runs next once, when that playback completes.
    void playThen(LessonPlayer role, const QString& folder, const QString& fileName, const QString& text, Step next);
    void arm(LessonPlayer role, Step next);
    void stopPlayer(LessonPlayer role);
    std::shared_ptr<TextToSpeech> newGlobalTts();
    void stopSpeech();

    // Keys.
    void attachKeyHandler();
    void detachKeyHandler();
    void onKeyEvent(const KeyEvent& event);
    void onKeyPressedByUser(const KeyEvent& event);
    void openSupportRequest();
    void migrateToShowHelpKeys();
    void returnFromHelpKeys();
    void onDoubleTap(const QString& keyCode);
    void skipSubLesson();
    ShortcutKeyImplementation& newShortcut();
    void onResumeAfterGettingFocusAgain();
    void repeatLastPlayedAudio();
    void stopCurrentPlayingAudio();
    void disposeAudioObject();

    // The route change.
    void scheduleRouteChange();
    void navigateToLessonScreen();

    Services services_;
    Keyboard& keyboard_;
    bool isLessonStart_;

    QString routeName_;
    QString subLessonIns_;
    QString subLessonTitle_;
    QString subLessonInsAudio_;
    QString sublessonTypeId_;
    QString lessonId_;
    DubiousKeySetup dubiousKeys_;

    SubLessonFamily family_ = SubLessonFamily::none;
    bool autoStartLesson_ = false;
    bool doubleTapShortcutsDisabled_ = false;
    bool startTunePlaying_ = false;
    bool navigationPending_ = false;
    bool saveBusy_ = false;
    bool ignoreKeyUpUntilKeyDown_ = false;
    bool keyboardHandlerAdded_ = false;
    bool supportRequestOpen_ = false;
    bool routeChangeAfterRequest_ = false;
    // A page came over the screen or it is going: the introduction does not start late.
    bool introductionStopped_ = false;
    bool disposed_ = false;

    LessonPlayers players_;
    std::map<LessonPlayer, Subscription> armed_;
    std::shared_ptr<TextToSpeech> progressTts_;
    std::shared_ptr<TextToSpeech> globalTts_;
    Subscription keyHandler_;
    TapTracker tapTracker_;
    std::unique_ptr<ShortcutKeyImplementation> shortcut_;

    TimerHandle attachTimer_;
    TimerHandle sequenceTimer_;
    TimerHandle routeChangeTimer_;
    TimerHandle reattachTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
