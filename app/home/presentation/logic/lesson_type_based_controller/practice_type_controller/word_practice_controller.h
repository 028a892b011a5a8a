#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/word_practice_view_state.h"

namespace tavrinex {

// The learner types a word into the box and presses Enter; the box is judged against the
// sub-task's expected input.
class WordPracticeController final : public TextBoxLessonController<NoLessonExtra> {
public:
    WordPracticeController(LessonServices& services, ScreenContext& screen,
                           LessonSettings settings = courseLessonSettings());

protected:
    Judgement judge(const QString& pressedKeyCode) override;
};

}  // namespace tavrinex
