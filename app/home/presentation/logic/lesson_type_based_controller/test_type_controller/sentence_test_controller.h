#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/sentence_test_view_state.h"

namespace tavrinex {

// The sentence test: each sub-task's sentence typed into the box (every character heard 300 ms
// after its key) and handed in with Enter; right only when the box holds exactly the trimmed
// expected input. The marks are logged before the summary.
class SentenceTestController final : public TestFlow {
public:
    SentenceTestController(LessonServices& services, ScreenContext& screen,
                           LessonSettings settings = courseLessonSettings());

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
};

}  // namespace tavrinex
