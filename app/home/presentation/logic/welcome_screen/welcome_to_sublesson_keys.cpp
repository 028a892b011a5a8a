// The welcome screen's keys: F5 on any event, the single keys on their key-up, and the
// double-tapped shortcut keys.
#include "home/presentation/logic/welcome_screen/welcome_to_sublesson_screen_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The pause after the help keys screen returns before keys are listened to again.
constexpr std::chrono::seconds afterHelpKeys{2};

}  // namespace

void WelcomeToSublessonScreenController::attachKeyHandler()
{
    // Attaching is idempotent and never happens after dispose, which matters because delayed
    // timers may still call it.
    if (keyboardHandlerAdded_ || disposed_)
        return;
    keyHandler_ = keyboard_.addHandler(guard_.wrap([this](const KeyEvent& event) { onKeyEvent(event); }));
    keyboardHandlerAdded_ = true;
}

void WelcomeToSublessonScreenController::detachKeyHandler()
{
    // A delayed attach still pending is cancelled first, so it cannot re-add the handler after a
    // detach.
    attachTimer_.cancel();
    if (!keyboardHandlerAdded_)
        return;
    keyHandler_.cancel();
    keyboardHandlerAdded_ = false;
    logDeveloper(u"Welcome screen keyboard is disposed"_s);
}

void WelcomeToSublessonScreenController::onKeyEvent(const KeyEvent& event)
{
    // F5 is checked on every event type, ahead of the key-up filtering. Opening the request
    // detaches the handler, so one press opens it once.
    if (QString::number(event.logicalKey) == named_keys::f5) {
        openSupportRequest();
        return;
    }
    onKeyPressedByUser(event);
}

void WelcomeToSublessonScreenController::openSupportRequest()
{
    // The lesson screen is about to replace this one; a request screen would be left behind.
    if (navigationPending_)
        return;
    detachKeyHandler();
    stopSpeech();
    supportRequestOpen_ = true;
    // The result is ignored. When Enter's route change came due while the request was open, the
    // lesson opens now. Otherwise the keys are listened to again.
    services_.screen.navigator.pushForResult(LessonScreens::newSupportRequest(services_.screen),
                                             guard_.wrap([this](const QVariant&) {
                                                 supportRequestOpen_ = false;
                                                 if (std::exchange(routeChangeAfterRequest_, false))
                                                     navigateToLessonScreen();
                                                 else
                                                     attachKeyHandler();
                                             }));
}

void WelcomeToSublessonScreenController::onKeyPressedByUser(const KeyEvent& event)
{
    // Actions run on key-up; a key-down only ends the wait that a Shift combination started.
    if (event.type == KeyEvent::Type::Down) {
        ignoreKeyUpUntilKeyDown_ = false;
        return;
    }
    if (ignoreKeyUpUntilKeyDown_)
        return;
    // Any key-up lifts a keyboard block left set elsewhere and logs that it was blocked.
    if (Constants::keyboardBlocked) {
        Constants::keyboardBlocked = false;
        logDeveloper(u"Keyboard is Blocked !!"_s);
    }
    // Keys do nothing while the start tune plays or once Enter has scheduled the route change, so
    // a second Enter cannot schedule it twice.
    if (startTunePlaying_ || navigationPending_)
        return;

    QString keyCode = QString::number(event.logicalKey);
    // With Shift held the code gets a shift prefix, so F2 becomes the Shift+F2 code.
    if (keyboard_.heldModifiers().shift) {
        keyCode = named_keys::shiftPrefix + keyCode;
        // The Shift key's own key-up follows.
        ignoreKeyUpUntilKeyDown_ = true;
    }

    // These single keys apply only to sub-lessons that wait for Enter. Auto-starting ones pass
    // every key straight to the double-tap tracker.
    if (!autoStartLesson_) {
        // During an evaluation F1 does not open help and goes on to the double-tap tracker like
        // any other key.
        if (keyCode == named_keys::f1 && !Constants::evaluationInProgress) {
            migrateToShowHelpKeys();
            return;
        }
        if (keyCode == named_keys::shiftF2)
            skipSubLesson();
        else if (keyCode == named_keys::f6)
            repeatLastPlayedAudio();
        else if (keyCode == named_keys::enter)
            scheduleRouteChange();
        else if (keyCode == named_keys::f10) {
            // F10 goes to a fresh shortcut handler at once and skips double-tap tracking.
            newShortcut().onShortCutKeyPressedByUser(keyCode);
            return;
        }
    }

    // Every other key-up, including the ones handled above, counts toward a double tap; a pair
    // within the tracker's window is handed on.
    if (const std::optional<QString> doubleTap = tapTracker_.press(keyCode, TimerHandle()))
        onDoubleTap(*doubleTap);
}

void WelcomeToSublessonScreenController::onDoubleTap(const QString& keyCode)
{
    // Double taps are off for the key-acquaintance, help and navigation-acquaintance routes, whose
    // own keys would clash.
    if (doubleTapShortcutsDisabled_)
        return;
    newShortcut().onShortCutKeyPressedByUser(keyCode);
}

void WelcomeToSublessonScreenController::skipSubLesson()
{
    // A test's sub-lessons cannot be skipped.
    if (family_ == SubLessonFamily::none || family_ == SubLessonFamily::test)
        return;
    // A sub-lesson with no known family cannot be skipped either.
    newShortcut().skipCurrentSublesson([](ScreenContext& context) { Constants::moveToNextLesson(context); });
}

ShortcutKeyImplementation& WelcomeToSublessonScreenController::newShortcut()
{
    // Each call replaces the previous handler, destroying it, so only the latest shortcut's
    // callbacks stay alive. The idle-scenario callback is left empty.
    shortcut_ = std::make_unique<ShortcutKeyImplementation>(LessonShortcutContext{
        .screen = services_.screen,
        .disposeAudioObject = [this] { disposeAudioObject(); },
        .stopKeyboardListener = [this] { detachKeyHandler(); },
        .stopCurrentPlayingAudio = [this] { stopCurrentPlayingAudio(); },
        .afterNextPagePopped = [this] { onResumeAfterGettingFocusAgain(); },
        .stopTimerAndAudioOfIdleScenario = {}});
    return *shortcut_;
}

void WelcomeToSublessonScreenController::migrateToShowHelpKeys()
{
    // Audio stops and keys detach before the help screen goes on top, so neither runs under it.
    stopCurrentPlayingAudio();
    detachKeyHandler();
    services_.screen.navigator.push(
        LessonScreens::helpKeysScreen(services_.screen, guard_.wrap([this] { returnFromHelpKeys(); })));
}

void WelcomeToSublessonScreenController::returnFromHelpKeys()
{
    // Clearing the tracker stops a tap made before help from pairing with one made after it.
    tapTracker_.reset();
    // The help keys' last key-up has passed before the welcome screen listens again.
    reattachTimer_ = services_.screen.services.scheduler->runAfter(afterHelpKeys,
                                                                   guard_.wrap([this] { attachKeyHandler(); }));
}

void WelcomeToSublessonScreenController::onResumeAfterGettingFocusAgain()
{
    attachKeyHandler();
    // On return from a shortcut's page, keys come back first and then the instruction replays.
    repeatLastPlayedAudio();
}

void WelcomeToSublessonScreenController::repeatLastPlayedAudio()
{
    // Replaying cancels the pending sequence step and stops the later players, then starts again
    // from the instruction. Unlike stopping, it leaves the introduction free to go on.
    sequenceTimer_.cancel();
    stopPlayer(LessonPlayer::dubiousInstruction);
    stopPlayer(LessonPlayer::pressEnter);
    stopSpeech();
    playSublessonInstruction();
}

void WelcomeToSublessonScreenController::stopCurrentPlayingAudio()
{
    // Whatever page comes over the screen, nothing of the introduction goes on under it.
    introductionStopped_ = true;
    sequenceTimer_.cancel();
    // Armed steps are cleared and players stopped but not released, so they can play again on
    // return.
    armed_.clear();
    players_.stopAll();
    stopSpeech();
}

}  // namespace tavrinex
