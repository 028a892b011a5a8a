#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_test_view_state.h"

namespace tavrinex {

// The word test: the character test with each typed character heard 300 ms after its key, the
// keyboard freed at once at the sub-lesson's end and no marks logged before the summary.
class WordTestController final : public TestFlow {
public:
    WordTestController(LessonServices& services, ScreenContext& screen, LessonSettings settings = courseLessonSettings());

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
};

}  // namespace tavrinex
