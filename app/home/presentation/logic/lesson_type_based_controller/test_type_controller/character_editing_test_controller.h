#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_editing_test_view_state.h"

namespace tavrinex {

// The character editing test: each task puts its starting text (trimmed) into the box, the
// learner edits it and hands it in with Enter; blanks do not count in the comparison, but the
// speed is measured on the box as it stands. No F7.
class CharacterEditingTestController final : public TestFlow {
public:
    CharacterEditingTestController(LessonServices& services, ScreenContext& screen,
                                   LessonSettings settings = courseLessonSettings());

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
    void displayStep() override;
    void keyDown(const KeyEvent& event, HeldModifiers held) override;
};

}  // namespace tavrinex
