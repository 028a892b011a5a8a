#pragma once

#include "core/util/session/sub_lesson_status.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_lesson_controller.h"
#include "platform/clock.h"
#include "platform/lifetime_guard.h"

#include <optional>
#include <vector>

namespace tavrinex {

// How a test type differs from the others in its flow.
struct TestPolicy {
    TextBoxPolicy textBox;
    // The lesson's marks are logged before its summary opens.
    bool logsMarks = true;
    // An answer empties the lesson's copy of the box; a type whose next sub-task goes on editing
    // the same text keeps it, so a key during the success still edits that text.
    bool answerEmptiesList = true;
};

// The policy every test starts from: Enter answers, no feedback, no sub-lesson success text, no
// skipping, and the lesson's last sub-lesson left to the summary to save.
TestPolicy testPolicy();

// A test answered in the text box. Every answer is marked (Constants::marksObtained and
// totalAttempted, which run on over the lesson), timed from the previous one and recorded; the
// sub-task's success follows right and wrong answers alike, then the next sub-task, task or the
// sub-lesson's end, which saves the sub-lesson's means. After the lesson's last sub-lesson the
// test summary takes over with that sub-lesson's means.
class TestFlow : public TextBoxLessonController<NoLessonExtra> {
public:
    const std::vector<SubLessonStatus>& subtaskStatusList() const { return subtaskStatusList_; }
    // The means of this sub-lesson's answers, unrounded; each logs the answers first.
    double calculateAccuracy() const;
    double calculateWPM() const;

protected:
    TestFlow(LessonServices& services, ScreenContext& screen, TestPolicy policy, LessonSettings settings);

    // The type's comparison of the box with the sub-task's expected input.
    virtual bool isRightAnswer(const SubTaskTableData& subTask, const QString& box) = 0;

    Judgement judge(const QString& pressedKeyCode) final;
    void successStarted() override;
    SubLessonFigures subLessonFigures() override;
    void lessonCompleted() override;

private:
    void logAnswers() const;
    void moveToTestSummaryOnCompletionOfCurrentLesson();

    bool logsMarks_;
    bool answerEmptiesList_;
    // Steady time, so a change of the wall clock never makes a speed negative.
    SteadyTime testStartTime_;
    std::vector<SubLessonStatus> subtaskStatusList_;
    // The summary's retry may run long after this controller has gone.
    LifetimeGuard lifetime_;
};

}  // namespace tavrinex
