/*
 * Shared frame for text-box practice lessons: judge asks the type's judgeAnswer and restores after
 * any verdict other than right, and rightStep accepts the selection, runs the type's rightAnswer,
 * then shows the right dialog after the policy's delay.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"

namespace tavrinex {

// currentSelection_ starts as whatever the box holds at construction, so a wrong key before any
// acceptance puts that selection back.
TextBoxPracticeController::TextBoxPracticeController(LessonServices& services, ScreenContext& screen,
                                                     TextBoxPolicy policy, LessonSettings settings)
    : TextBoxLessonController(services, screen, std::move(policy), std::move(settings)),
      currentSelection_(textBox().selection())
{
}

Judgement TextBoxPracticeController::judge(const QString& pressedKeyCode)
{
    const Judgement judgement = judgeAnswer(pressedKeyCode);
    if (judgement != Judgement::right)
        restoreAfterWrong();
    return judgement;
}

void TextBoxPracticeController::rightStep(const QString& pressedKeyCode, std::function<void()> next)
{
    acceptSelection();
    rightAnswer(pressedKeyCode);
    // The callback is wrapped by guard_; onDispose releases the guard and cancels this timer
    // before the base disposes.
    rightDialog_ = services().scheduler.runAfter(textBoxPolicy().rightDialogDelay, guard_.wrap([this, next = std::move(next)] {
        // A key during the wait restarted the idle timer.
        idle().cancelTimer();
        // After the dialog and its audio the cursor is placed if the box has none, then the
        // lesson's next step runs.
        callRightWrongDialogWithAudio(true, [this, next] {
            textBox().placeCursorIfNone();
            next();
        });
    }));
}

void TextBoxPracticeController::onDispose()
{
    guard_.release();
    rightDialog_.cancel();
    TextBoxLessonController::onDispose();
}

}  // namespace tavrinex
