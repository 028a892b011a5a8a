#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_navigation_practice_view_state.h"

namespace tavrinex {

// The learner moves the cursor through each task's preloaded text: every sub-task starts with
// the cursor at its startingCursorPos, a right key says the syllable after the cursor (a beep
// at the end), a wrong key puts back the text (during a task's first sub-task) and the cursor.
// The next screen does not wait for the progress save.
class CharacterNavigationPracticeController final : public TextBoxPracticeController {
public:
    CharacterNavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                          LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

private:
    // adjustTextFieldValue: the task's text when the record holds it, the cursor at the
    // sub-task's starting place; currentSelection stays.
    void displayStep() override;
    void rightAnswer(const QString& pressedKeyCode) override;
    void restoreAfterWrong() override;
    void restoreWhileBlocked() override;
    // The record's task's text, when the record holds the task.
    std::optional<QString> shownTaskText() const;
};

}  // namespace tavrinex
