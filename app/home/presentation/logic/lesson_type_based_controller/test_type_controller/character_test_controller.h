#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_test_view_state.h"

namespace tavrinex {

// The character test: each sub-task's characters typed into the box and handed in with Enter.
// At the sub-lesson's end the keyboard stays blocked for one more second.
class CharacterTestController final : public TestFlow {
public:
    CharacterTestController(LessonServices& services, ScreenContext& screen,
                            LessonSettings settings = courseLessonSettings());

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
};

}  // namespace tavrinex
