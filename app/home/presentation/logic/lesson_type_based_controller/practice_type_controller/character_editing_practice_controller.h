#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_editing_practice_view_state.h"

namespace tavrinex {

// The learner builds a line in the box and edits it: a right character key appends the
// expected input at the end, a right Backspace or Delete says what the box removed, a right
// Left or Right says the syllable after the cursor (a beep at the end, and on a repeated Left
// at the start). A wrong key puts back the text and selection of the last right answer.
class CharacterEditingPracticeController final : public TextBoxPracticeController {
public:
    CharacterEditingPracticeController(LessonServices& services, ScreenContext& screen,
                                       LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

private:
    void rightAnswer(const QString& pressedKeyCode) override;
    void restoreAfterWrong() override;
    // The text the answer adds at the end of the box; empty for the editing keys.
    QString appendedText() const;
    void speakRemovedCharacter();

    // The box's text after the last right answer; empty for each new sub-lesson.
    QString lastAcceptedText_;
    // Right Left answers in a row given at the start of the text.
    int leftArrowAtStartCount_ = 0;
};

}  // namespace tavrinex
