#pragma once

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/line_navigation_test_view_state.h"

#include <QStringList>

namespace tavrinex {

// The line navigation test: the task's text split at "|" stands one trimmed piece a line; Up and
// Down (Control adds nothing) say the piece reached, as stored, repeating the first and last; the
// line index starts at the sub-task's startingCursorPos like the cursor, and nothing is said
// while it lies outside the lines. Every other key but Enter puts back text, cursor and index. A
// task's later sub-tasks show no box and answer with the cursor at 0.
class LineNavigationTestController final : public NavigationTestFlow {
public:
    LineNavigationTestController(LessonServices& services, ScreenContext& screen,
                                 LessonSettings settings = courseLessonSettings());

    const QStringList& lineList() const { return lineList_; }
    int currentLineIndex() const { return currentLineIndex_; }

private:
    QString boxTextOf(const TaskTableData& task) const override;
    void displayStep() override;
    void putTextBack() override;
    bool navigationKey(const QString& keyCode) override;

    QStringList lineList_;
    int currentLineIndex_ = 0;
};

}  // namespace tavrinex
