#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_navigation_practice_view_state.h"

namespace tavrinex {

// The learner moves word by word through the first task's text (textTask), which stays in the
// box for the whole sub-lesson with the cursor from 0; "RightArrow" and "LeftArrow" ask for
// Control with that arrow, any other name for its key. A right key keeps the cursor where the box
// put it (a beep when a word jump meets the text's edge), a wrong one puts it back. The text is
// never written after the start.
class WordNavigationPracticeController final : public TextBoxPracticeController {
public:
    WordNavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                     LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

    const std::optional<TaskTableData>& textTask() const { return textTask_; }
    // The box is on the screen only for a text that is not empty.
    bool showsBox() const;

private:
    void displayStep() override;
    Judgement judgeAnswer(const QString& pressedKeyCode) override;
    void rightAnswer(const QString& pressedKeyCode) override;
    void restoreAfterWrong() override { restoreSelection(); }

    std::optional<TaskTableData> textTask_;
};

// The key identity a word navigation sub-task names: Control with the arrow for "RightArrow" and
// "LeftArrow" in every course, else the key of its lower-case name in the course's table.
std::optional<QString> wordNavigationKeyCode(const QString& expectedInput);

}  // namespace tavrinex
