#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_input.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_editing_practice_view_state.h"

namespace tavrinex {

// The learner edits the task's text in the box; each sub-task's expected-input type asks for
// one action (WordEditingInput): a key the lesson applies itself, a cursor place confirmed
// with Enter, Backspace or Delete until the text reads as expected, or the text brought to the
// expected form. Keys type on key-up where the type allows it. A right answer keeps the box for
// the next sub-task; a wrong one puts back the task's text (or the list) and the cursor.
class WordEditingPracticeController final : public TextBoxPracticeController {
public:
    WordEditingPracticeController(LessonServices& services, ScreenContext& screen,
                                  LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

    WordEditingInput input() const { return input_; }
    bool noPreloadedText() const { return noPreloadedText_; }

private:
    // The task's text is loaded at the start and at each new task (unless the sub-task before
    // was an exact key, whose result carries on).
    void displayStep() override;
    bool ownCommand(const QString& keyCode) override;
    bool anyKeyAnswers() const override;
    Judgement judgeAnswer(const QString& pressedKeyCode) override;
    void rightAnswer(const QString& pressedKeyCode) override;
    void restoreAfterWrong() override;
    // What the box did with a key while blocked is undone.
    void restoreWhileBlocked() override;

    std::optional<QString> typeName() const;
    void applyExactKey(const QString& pressedKeyCode);
    int startingCursorPos() const;

    bool started_ = false;
    bool noPreloadedText_ = false;
    WordEditingInput input_ = WordEditingInput::text;
};

}  // namespace tavrinex
