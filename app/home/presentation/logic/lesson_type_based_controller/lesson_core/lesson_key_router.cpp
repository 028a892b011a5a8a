/*
 * Turns a lesson's key releases into commands or delayed answers. handle forwards key-downs; for a
 * counted key-up it resets idle, computes the key identity, lets the lesson's own commands and the
 * F-key commands claim it, and otherwise schedules evaluateWhenDue after a wait while TapTracker
 * watches for a double press. The shared flags Constants::keyboardBlocked and
 * Constants::evaluationInProgress gate most steps, and evaluateWhenDue sets both before
 * evaluating. dispose releases the guard and cancels every pending wait.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

#include <algorithm>

namespace tavrinex {

namespace {

void run(const std::function<void()>& command)
{
    if (command)
        command();
}

}  // namespace

QString courseKeyIdentity(const KeyEvent& event, HeldModifiers held)
{
    return courseKeyIdentity(event, held, CommonFunctionUtil::shared().getCurrentCourseLanguage());
}

QString courseKeyIdentity(const KeyEvent& event, HeldModifiers held, const std::optional<QString>& course)
{
    // Example: course "DE" and label "a" take the German code; course "en", logical key 65 with
    // Shift held gives shiftPrefix followed by "65".
    if (course && course->toLower() == u"de" && event.label.size() == 1)
        return CommonFunctionUtil::shared().getLanguageSpecificKeyCode(event);
    const auto id = QString::number(event.logicalKey);
    return held.shift ? named_keys::shiftPrefix + id : id;
}

LessonKeyRouter::LessonKeyRouter(LessonServices& services, TapTracker& taps, LessonKeySettings settings,
                                 LessonKeyCommands commands)
    : services_(services), taps_(taps), settings_(std::move(settings)), commands_(std::move(commands))
{
    // Without a custom identity the course language is read at each key, so a course change is
    // picked up.
    if (!settings_.identity)
        settings_.identity = [](const KeyEvent& event, HeldModifiers held) { return courseKeyIdentity(event, held); };
}

void LessonKeyRouter::dispose()
{
    guard_.release();
    for (const auto& timer : pending_)
        timer.cancel();
    pending_.clear();
}

bool LessonKeyRouter::handle(const KeyEvent& event, HeldModifiers held)
{
    if (guard_.isReleased())
        return false;
    // Key-downs never count and return false; a fresh, non-repeated one re-enables key-ups skipped
    // after a modifier.
    if (event.type == KeyEvent::Type::Down) {
        if (!event.repeat)
            ignoreKeyUpUntilKeyDown_ = false;
        if (commands_.keyDown)
            commands_.keyDown(event, held);
        return false;
    }
    if (ignoreKeyUpUntilKeyDown_)
        return false;

    // The idle reset runs for every counted key-up, even while the keyboard is blocked.
    run(commands_.resetIdle);
    const bool blocked = Constants::keyboardBlocked;
    if (blocked)
        logDeveloper(QStringLiteral("Keyboard is Blocked !!"));
    // Example: under skippedAfterShift, a key released with Shift held is still counted, but later
    // key-ups are skipped until a fresh key-down, so the Shift release itself is dropped; under
    // counted nothing is skipped.
    if ((held.shift && settings_.modifierRelease != ModifierRelease::counted) ||
        (held.control && settings_.modifierRelease == ModifierRelease::skippedAfterShiftOrControl))
        ignoreKeyUpUntilKeyDown_ = true;
    pressedKeyCode_ = settings_.identity(event, held);
    releasedKey_ = event;
    heldAtRelease_ = held;
    // The list is taken at release, so evaluateWhenDue uses the keys dropped at that moment.
    neverJudged_ = commands_.neverJudged ? commands_.neverJudged() : settings_.neverJudged;
    if (blocked && commands_.blockedKeyUp)
        commands_.blockedKeyUp(pressedKeyCode_);
    if (commands_.ownCommand && commands_.ownCommand(pressedKeyCode_))
        return false;

    if (!settings_.commandKeys) {
        if (!Constants::keyboardBlocked)
            run(commands_.cutInstruction);
    } else {
        if (pressedKeyCode_ == named_keys::f1 && !Constants::keyboardBlocked && !Constants::evaluationInProgress) {
            run(commands_.showHelpKeys);
            return false;
        }
        if (runCommand())
            return false;
    }

    // Double-tap keys wait doublePressKeyDelay (2000 ms by default) instead of evaluationDelay
    // (100 ms) so a second press can come first; finished timers are pruned before the new one is
    // kept for dispose.
    const bool doublePressKey = KeyCodeMapping().doubleTapKeyCodes.contains(pressedKeyCode_);
    std::erase_if(pending_, [](const TimerHandle& timer) { return !timer.isActive(); });
    auto pending = services_.scheduler.runAfter(doublePressKey ? settings_.doublePressKeyDelay : settings_.evaluationDelay,
                                                guard_.wrap([this] { evaluateWhenDue(); }));
    pending_.push_back(pending);

    // taps_.press gets the pending timer and returns a key code when this press completes a double
    // press.
    routeDoublePress(taps_.press(pressedKeyCode_, pending));
    // A shortcut may have ended the lesson.
    if (!guard_.isReleased())
        run(commands_.keyUpDone);
    return true;
}

void LessonKeyRouter::routeDoublePress(const std::optional<QString>& doublePress)
{
    if (!doublePress || Constants::evaluationInProgress)
        return;
    // A double F11 is dropped while blocked, else it also clears executeWork so the pending answer
    // is not judged; other double presses go to the shortcut as they are.
    if (*doublePress == named_keys::f11) {
        if (Constants::keyboardBlocked)
            return;
        taps_.setExecuteWork(false);
    }
    if (commands_.shortcut)
        commands_.shortcut(*doublePress);
}

bool LessonKeyRouter::runCommand()
{
    const bool blocked = Constants::keyboardBlocked;
    // Every command-key-mode key-up cuts the instruction while the keyboard is free, whether it is
    // a command or not.
    if (!blocked)
        run(commands_.cutInstruction);
    // Each command clears executeWork so no pending answer is judged; only F10 ends the key-up
    // here, while Shift+F2, F6 and F3 go on to a wait that neverJudged drops by default.
    if (pressedKeyCode_ == named_keys::shiftF2 && !Constants::evaluationInProgress) {
        taps_.setExecuteWork(false);
        run(commands_.skipSubLesson);
    } else if (pressedKeyCode_ == named_keys::f6 && !blocked) {
        taps_.setExecuteWork(false);
        run(commands_.repeatLast);
    } else if (pressedKeyCode_ == named_keys::f3 && !blocked) {
        taps_.setExecuteWork(false);
        run(commands_.repeatInstructions);
    } else if (pressedKeyCode_ == named_keys::f10 && !blocked) {
        taps_.setExecuteWork(false);
        if (commands_.shortcut)
            commands_.shortcut(pressedKeyCode_);
        return true;
    }
    return false;
}

void LessonKeyRouter::evaluateWhenDue()
{
    // pressedKeyCode_ is the latest key, so a wait started by an earlier key judges the later one;
    // a command, a double press, a blocked keyboard or a never-judged key drops it.
    if (!taps_.executeWork() || Constants::keyboardBlocked || neverJudged_.contains(pressedKeyCode_))
        return;
    if (commands_.isAnswer && !commands_.isAnswer(pressedKeyCode_))
        return;
    logDeveloper(QStringLiteral("work executed"));
    // Blocked at once, so a second wait ending before the evaluation blocks cannot judge again.
    Constants::keyboardBlocked = true;
    Constants::evaluationInProgress = true;
    if (commands_.evaluate)
        commands_.evaluate(pressedKeyCode_);
}

}  // namespace tavrinex
