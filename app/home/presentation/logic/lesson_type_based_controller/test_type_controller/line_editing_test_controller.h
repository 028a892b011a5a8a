#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/line_editing_test_view_state.h"

#include <QStringList>

namespace tavrinex {

// The line editing test: each task puts its lines (its text split at "|", each trimmed) into a
// box of several lines. Up and Down step through the lines as stored and say the one reached;
// the answer joins the box's lines with " | ". A later sub-task of a task starts on an empty,
// hidden box without a cursor. No F7, and no success text on the screen.
class LineEditingTestController final : public TestFlow {
public:
    LineEditingTestController(LessonServices& services, ScreenContext& screen,
                              LessonSettings settings = courseLessonSettings());

    const QStringList& lineList() const { return lineList_; }
    int currentLineIndex() const { return currentLineIndex_; }
    int lastLineIndex() const { return lastLineIndex_; }

protected:
    bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) override;
    void displayStep() override;
    void beforeNextRecord() override;
    void keyDown(const KeyEvent& event, HeldModifiers held) override;
    bool ownCommand(const QString& keyCode) override;

private:
    void prepareBox(const TaskTableData& task, const SubTaskTableData& subTask);
    void followBoxLines(const QString& before);
    void moveLine(bool down);

    QStringList lineList_;
    int currentLineIndex_ = 0;
    int lastLineIndex_ = 0;
};

}  // namespace tavrinex
