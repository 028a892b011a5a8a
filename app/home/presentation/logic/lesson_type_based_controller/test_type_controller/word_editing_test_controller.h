#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_editing_test_view_state.h"

namespace tavrinex {

// The word editing test: each task puts its text (trimmed) into the box with the cursor at its
// end, and every sub-task of the task goes on editing that text where the last one left it.
// Blanks do not count in the comparison (case does); the speed counts the whole box. No F7.
class WordEditingTestController final : public TestFlow {
public:
    WordEditingTestController(LessonServices& services, ScreenContext& screen,
                              LessonSettings settings = courseLessonSettings());

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
    void displayStep() override;
    // The box and its copy carry the learner's text into the task's next sub-task.
    void beforeNextRecord() override {}
};

}  // namespace tavrinex
