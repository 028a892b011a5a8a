#pragma once

#include "core/database/tables/sub_task_table.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_practice_view_state.h"
#include "platform/observable.h"

namespace tavrinex {

// Word practice whose sub-tasks may ask for a single special key (Tab, an arrow, a function
// key): for those the box is hidden and the next key itself is the answer.
class WordPracticeWithStepsController final : public TextBoxLessonController<NoLessonExtra> {
public:
    WordPracticeWithStepsController(LessonServices& services, ScreenContext& screen,
                                    LessonSettings settings = courseLessonSettings());

    // Whether the box is shown; hidden, it keeps its text and cursor.
    Observable<bool>& showInputBox() { return showInputBox_; }

    // A single special-key sub-task: one keystroke naming a key of the special-key names as
    // stored, untrimmed (in every course, the German one too).
    static bool checkSubtaskIsNonCharacter(const SubTaskTableData& subTask);

protected:
    Judgement judge(const QString& pressedKeyCode) override;
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    void beforeNextRecord() override;
    bool anyKeyAnswers() const override { return !showInputBox_.value(); }

private:
    Observable<bool> showInputBox_{true};
};

}  // namespace tavrinex
