#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/text_box_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/line_navigation_practice_view_state.h"

#include <QStringList>

namespace tavrinex {

// The learner moves through the lines of the first task's preloaded text (split at "|") with
// Down and Up: a right key says the line reached, as split (blanks kept), or beeps past the
// first or last line. The line reached moves only on right answers and carries over every
// task; the box, shown during the first sub-task of a task with text, keeps the first task's
// lines for the whole sub-lesson.
class LineNavigationPracticeController final : public TextBoxPracticeController {
public:
    LineNavigationPracticeController(LessonServices& services, ScreenContext& screen,
                                     LessonSettings settings = courseLessonSettings());

    static TextBoxPolicy policy();

    const QStringList& lineList() const { return lineList_; }
    int currentLineIndex() const { return currentLineIndex_; }

private:
    // The first record loads the lines; later ones change nothing in the box.
    void displayStep() override;
    void rightAnswer(const QString& pressedKeyCode) override;
    void restoreAfterWrong() override { restoreSelection(); }
    void speakLine();

    QStringList lineList_;
    int currentLineIndex_ = 0;
};

}  // namespace tavrinex
