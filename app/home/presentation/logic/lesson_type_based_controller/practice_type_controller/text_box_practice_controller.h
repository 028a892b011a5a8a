#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <optional>

namespace tavrinex {

// The text-box practice frame: the box takes no typed text but applies its own cursor and
// deletion keys; the lesson judges each key by its identity ("C" and "S" forms), keeps the
// box's last accepted selection (currentSelection) and puts it back after a wrong key and on
// every key-up while the keyboard is blocked. A right answer's own sounds start at once and the
// right dialog follows 2 s later. The box gets the focus back after every dialog, Tab and a tap.
//
// A type gives its policy (textBoxPracticePolicy() and its own values) and its steps:
// rightAnswer (after currentSelection took the box's selection), restoreAfterWrong (before the
// wrong count) and, where they differ, restoreWhileBlocked and judgeAnswer.
class TextBoxPracticeController : public TextBoxLessonController<NoLessonExtra> {
public:
    TextBoxPracticeController(LessonServices& services, ScreenContext& screen, TextBoxPolicy policy,
                              LessonSettings settings);

    TextSelection currentSelection() const { return currentSelection_; }
    // A pointer press anywhere on the screen: the box has the focus again.
    void handleTapOutside() { textBox().placeCursorIfNone(); }

protected:
    virtual void rightAnswer(const QString& pressedKeyCode) = 0;
    virtual void restoreAfterWrong() = 0;
    virtual void restoreWhileBlocked() { restoreSelection(); }
    // The verdict on the key; by default the key the expected input names.
    virtual Judgement judgeAnswer(const QString& pressedKeyCode)
    {
        return TextBoxLessonController::judge(pressedKeyCode);
    }

    void acceptSelection() { currentSelection_ = textBox().selection(); }
    void restoreSelection() { textBox().setSelection(currentSelection_); }

private:
    Judgement judge(const QString& pressedKeyCode) override;
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    void blockedKeyUp(const QString&) override { restoreWhileBlocked(); }
    // A dialog had the focus; the box gets it back.
    void afterWrongDialog() override { textBox().placeCursorIfNone(); }
    void afterTooManyAttempts() override { textBox().placeCursorIfNone(); }
    // The box keeps what it shows into the next sub-task.
    void afterSuccess(WalkCase) override {}
    void beforeNextRecord() override {}
    void onDispose() override;

    TextSelection currentSelection_;
    TimerHandle rightDialog_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
