/*
 * Tests the navigation practice, where each sub-task expects one key, sometimes pressed a set
 * number of times, and the view highlights one of three labelled boxes. AcquaintanceLesson
 * supplies the controller, dialogs and speech. storeTasks here gives every sub-task the same key
 * and its own count. The first sub-task acts as an introduction that is not judged and moves on
 * once its instructions are heard.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/navigation_practice_controller.h"

#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Key codes of Down arrow, F3 and F4 as the fake keyboard reports them.
constexpr std::uint64_t downArrowKey = 4294968065;
constexpr std::uint64_t f3Key = 4294969347;
constexpr std::uint64_t f4Key = 4294969348;

class NavigationPracticeTest : public testing::AcquaintanceLesson<NavigationPracticeController> {
protected:
    const NavigationPracticeViewState& state() { return controller->viewState().value(); }
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }

    // Tasks of sub-tasks expecting Down arrow, with their keystroke counts ("" for none).
    void storeTasks(const std::vector<std::vector<QString>>& keystrokes, const QString& expected = u"DownArrow"_s)
    {
        std::vector<testing::StoredTask> tasks;
        for (const auto& counts : keystrokes) {
            testing::StoredTask task{.instruction = u"Move through the menu"_s};
            for (const QString& count : counts)
                task.subTasks.push_back({.expectedInput = expected,
                                         .instruction = u"Sub-task %1"_s.arg(task.subTasks.size()),
                                         .infoSuccess = u"Well done"_s,
                                         .keystrokesCount = count});
            tasks.push_back(task);
        }
        fx.storeTasks(u"S1"_s, tasks);
    }
    // The controller started, its introduction still being spoken.
    void startIntroduction()
    {
        controller = std::make_unique<NavigationPracticeController>(fx.services, fx.context);
        // Keys are handled from the start; the screen's start hook is left empty and its stop hook
        // cancels the handler.
        keys = fx.keyboard.addHandler([this](const KeyEvent& event) { controller->onKeyPressedByUser(event); });
        controller->attachScreen({.startKeyboardListener = {}, .stopKeyboardListener = [this] { keys.cancel(); }});
        controller->init();
        fx.scheduler.advance(400);
    }
    void answerRight(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
        throughFeedbackDialog();
        finishSpeech();
    }
};

TEST_F(NavigationPracticeTest, TheIntroductionPassesByItselfAndTheHighlightFollowsTheSubTasks)
{
    storeTasks({{"", "", "", "", "", "", ""}, {"", ""}});
    startIntroduction();
    EXPECT_EQ(state().extra.highlightedBox, 0);
    EXPECT_EQ(state().extra.boxLabels, (QStringList{u"Lesson 1"_s, u"Lesson 2"_s, u"Lesson 3"_s}));
    // Keys during the introduction are not judged; one silences its spoken instruction, so the
    // introduction waits for the instructions to be heard again.
    fx.keyboard.tap('x');
    fx.keyboard.tap(downArrowKey);
    fx.scheduler.advance(3000);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(state().subTask->instruction, u"Sub-task 0"_s);
    // F3 repeats the instructions; once they are heard the introduction moves to Sub-task 1 with
    // no dialog.
    fx.keyboard.tap(f3Key);
    finishSpeech();
    EXPECT_TRUE(dialogs().empty());
    ASSERT_EQ(state().subTask->instruction, u"Sub-task 1"_s);

    std::vector<int> boxes{state().extra.highlightedBox};
    for (int subTask = 1; subTask < 7; ++subTask) {
        answerRight(downArrowKey);
        boxes.push_back(state().extra.highlightedBox);
    }
    // The first entry is Sub-task 1's box, the next five follow Sub-tasks 2 to 6, and the last is
    // box 1 for the second task's first sub-task.
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 2, 2, 3, 3, 1}));
    EXPECT_TRUE(state().task.has_value()) << "the next task's first sub-task";
    // One dialog for each of the six answered sub-tasks, none for the introduction.
    EXPECT_EQ(dialogs().size(), 6U);
}

TEST_F(NavigationPracticeTest, TwoPressesAreOnlyADoubleF4)
{
    // Sub-task 0 is the introduction; Sub-tasks 1 and 2 each want F4 pressed twice.
    storeTasks({{"", "2", "2"}}, u"F4"_s);
    start();
    ASSERT_EQ(state().subTask->instruction, u"Sub-task 1"_s);

    // One F4: judged 2 s later, wrong by its count and not counted.
    fx.keyboard.tap(f4Key);
    // The lone press waits 2 s for a second one, so at 1999 ms nothing is judged yet.
    fx.scheduler.advance(1999);
    EXPECT_TRUE(dialogs().empty());
    fx.scheduler.advance(1);
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(false));
    // A press short of its count is wrong yet leaves the wrong-attempt count at 0.
    EXPECT_EQ(controller->wrongAttemptCount(), 0);

    // Two within 1.5 s: right at the second, with no wait but the dialog's second.
    fx.keyboard.tap(f4Key);
    fx.scheduler.advance(1400);
    fx.keyboard.tap(f4Key);
    // The second press is judged at once and the dialog comes 1000 ms later, so at 999 ms there is
    // still only one.
    fx.scheduler.advance(999);
    EXPECT_EQ(dialogs().size(), 1U);
    fx.scheduler.advance(1);
    ASSERT_EQ(dialogs().size(), 2U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    EXPECT_EQ(topScreen(), u"lesson"_s);

    // A double F4 while the dialog is open is ignored: the sub-task is answered once.
    fx.keyboard.tap(f4Key);
    fx.keyboard.tap(f4Key);
    throughFeedbackDialog();
    finishSpeech();
    EXPECT_EQ(dialogs().size(), 2U);
    EXPECT_EQ(state().subTask->instruction, u"Sub-task 2"_s);
}

TEST_F(NavigationPracticeTest, TheGermanCourseLabelsTheBoxesLektion)
{
    fx.chooseCourse(u"DE"_s);
    storeTasks({{"", ""}});
    start();
    // The box labels follow the chosen course.
    EXPECT_EQ(state().extra.boxLabels, (QStringList{u"Lektion 1"_s, u"Lektion 2"_s, u"Lektion 3"_s}));
}

}  // namespace
}  // namespace tavrinex
