#pragma once

#include "core/util/keys/named_keys.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace tavrinex {

// What the lesson does for the keys it routes; each may be empty.
struct LessonKeyCommands {
    std::function<void()> resetIdle;           // every counted key-up
    std::function<void()> cutInstruction;      // a counted key-up while the keyboard is free
    std::function<void()> showHelpKeys;        // F1
    std::function<void()> skipSubLesson;       // Shift+F2
    std::function<void()> repeatLast;          // F6
    std::function<void()> repeatInstructions;  // F3
    std::function<void(const QString& keyCode)> shortcut;  // a single F10, every double press
    std::function<void(const QString& keyCode)> evaluate;  // the answer, when its wait ends
    // A lesson type's own keys, asked first; true when the key-up ends there.
    std::function<bool(const QString& keyCode)> ownCommand;
    std::function<void(const QString& keyCode)> blockedKeyUp;  // a counted key-up while blocked
    // A key-down or its repeat (the text box edits on both, and types on the first).
    std::function<void(const KeyEvent& event, HeldModifiers held)> keyDown;
    // The end of a counted key-up that no command stopped.
    std::function<void()> keyUpDone;
    // The keys whose answer is dropped, noted at each counted key-up; when empty, the settings'.
    std::function<QStringList()> neverJudged;
    // Whether a key is an answer when its wait ends; empty: every key.
    std::function<bool(const QString& keyCode)> isAnswer;
};

// Which held modifiers make the router skip their own release, which follows.
enum class ModifierRelease { skippedAfterShift, skippedAfterShiftOrControl, counted };

struct LessonKeySettings {
    std::chrono::milliseconds evaluationDelay{100};
    // The keys that act on a double press wait longer before they count as an answer.
    std::chrono::milliseconds doublePressKeyDelay{2000};
    // The key identity of a released key with the modifiers held.
    std::function<QString(const KeyEvent& event, HeldModifiers held)> identity;
    // Keys whose pending answer is dropped when its wait ends.
    QStringList neverJudged{named_keys::shiftF2, named_keys::controlLeft, named_keys::controlRight, named_keys::f6,
                            named_keys::f3};
    // Whether F1, Shift+F2, F3, F6 and a single F10 are commands rather than answers.
    bool commandKeys = true;
    ModifierRelease modifierRelease = ModifierRelease::skippedAfterShift;
};

// The course's key identity: the logical key id, "S" in front while Shift is held; in the German
// course a key typing one character takes its German identity.
QString courseKeyIdentity(const KeyEvent& event, HeldModifiers held);
// The same for the course a lesson has read (none: not German).
QString courseKeyIdentity(const KeyEvent& event, HeldModifiers held, const std::optional<QString>& course);

// Routes the key-ups of a lesson: commands of the lesson, shortcut keys and answers. An answer
// is judged when its wait ends unless a double press, a command or the blocked keyboard came
// first; of keys released within one wait the later is judged, once.
class LessonKeyRouter {
public:
    LessonKeyRouter(LessonServices& services, TapTracker& taps, LessonKeySettings settings,
                    LessonKeyCommands commands);
    ~LessonKeyRouter() { dispose(); }

    LessonKeyRouter(const LessonKeyRouter&) = delete;
    LessonKeyRouter& operator=(const LessonKeyRouter&) = delete;

    // True when a key-up went through every step, no command stopping it early.
    bool handle(const KeyEvent& event, HeldModifiers held);
    // No answer is judged afterwards.
    void dispose();

    const QString& pressedKeyCode() const { return pressedKeyCode_; }
    // The key-up being handled, with the modifiers held at its release.
    const KeyEvent& releasedKey() const { return releasedKey_; }
    HeldModifiers heldAtRelease() const { return heldAtRelease_; }

private:
    // True when the key-up ends here.
    bool runCommand();
    void routeDoublePress(const std::optional<QString>& doublePress);
    void evaluateWhenDue();

    LessonServices& services_;
    TapTracker& taps_;
    LessonKeySettings settings_;
    LessonKeyCommands commands_;
    bool ignoreKeyUpUntilKeyDown_ = false;
    QString pressedKeyCode_;
    KeyEvent releasedKey_;
    HeldModifiers heldAtRelease_;
    QStringList neverJudged_;
    std::vector<TimerHandle> pending_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
