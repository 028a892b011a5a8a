#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/reinforced_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_practice_reinforcement_view_state.h"

namespace tavrinex {

// Word practice whose reinforced tasks run again after their last sub-task, each run opening
// with its message; a first sub-task without an instruction lets the task's own stand in.
class WordPracticeReinforcementController final
    : public ReinforcedPracticeController<ReinforcementMessageExtra, TextBoxLessonController<ReinforcementMessageExtra>> {
public:
    WordPracticeReinforcementController(LessonServices& services, ScreenContext& screen,
                                        LessonSettings settings = courseLessonSettings(),
                                        ReinforcementSettings reinforcement = courseReinforcementSettings());

    static TextBoxPolicy policy();

protected:
    Judgement judge(const QString& pressedKeyCode) override;
};

}  // namespace tavrinex
