#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/sentence_practice_view_state.h"

#include <optional>

namespace tavrinex {

// The learner types a whole sentence and presses Enter; only the exact text answers it, and the
// box is emptied as soon as the right dialog has closed.
class SentencePracticeController final : public TextBoxLessonController<NoLessonExtra> {
public:
    SentencePracticeController(LessonServices& services, ScreenContext& screen,
                               LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

protected:
    Judgement judge(const QString& pressedKeyCode) override;
    // In the English courses a key-up no command stopped, a repeat and a key-down typing no
    // single character are left unconsumed; the box takes no platform text all the same.
    bool keyConsumed(const KeyEvent& event, bool reachedEnd) const override;

private:
    bool englishCourse_;
};

}  // namespace tavrinex
