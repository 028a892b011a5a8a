/*
 * Checks the game summary, the task walk-through and the summary placeholder on the fixture's
 * navigator after choosing the EN_MR course. open pushes a page from a builder and casts the top
 * widget back to the screen type, so the type given must match what the builder makes. The tests
 * check focus, shown texts and the accessible names each screen exposes.
 */
#include "core/util/session/constant.h"
#include "home/presentation/view/game_type_based_screens/game_summary_screen.h"
#include "home/presentation/view/lesson_type_based_screens/game_type_screen/task_walk_through_screen.h"
#include "support/accessibility_probe.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class GameScreensTest : public ::testing::Test, public LessonFixture {
protected:
    GameScreensTest()
    {
        chooseCourse(QStringLiteral("EN_MR"));
        root.resize(1280, 720);
        showActive(root);
    }
    template <typename Screen>
    Screen& open(std::function<std::unique_ptr<QWidget>()> build)
    {
        navigator.push(Route::page(QString(), std::move(build)));
        // static_cast does no check; a wrong Screen type gives undefined behaviour.
        return *static_cast<Screen*>(navigator.topWidget());
    }
};

TEST_F(GameScreensTest, TheGameSummaryFocusesItsGradeAndExposesNothing)
{
    // The score thresholds and encouragement messages are static values set before the summary is
    // built. With 7 marks of 10 steps and a good threshold of 70, the grade must read "Good
    // Score".
    Constants::badScoreThreshold = 30;
    Constants::goodScoreThreshold = 70;
    Constants::listOfEncouragementMsgOfGoodScore = {"Well done"};
    ScoreModel score;
    score.gameMarks = 7;
    score.totalSteps = 10;
    auto& summary = open<GameSummaryScreen>([&] {
        return std::make_unique<GameSummaryScreen>(context, GameSummaryArguments{.gameId = "G", .scoreModel = score});
    });
    auto* grade = qobject_cast<QLabel*>(QApplication::focusWidget());
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->text(), "Test Score : Good Score");
    EXPECT_EQ(summary.encouragementText()->text(), "Well done");
    // The summary says the grade itself.
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(summary), QStringList());
}

TEST_F(GameScreensTest, TheWalkThroughFocusesNextAndShowsTheInstructionsOrTheFailure)
{
    // Sub-lesson index 1 is "Empty", which gets no stored tasks, so the second walk-through has
    // nothing to show.
    runSubLessons({"S1", "Empty"});
    storeTasks("S1", {{"Find the key", "null", {{"a", "Press a", "null"}}}});
    auto& walk = open<TaskWalkThroughScreen>(
        [&] { return std::make_unique<TaskWalkThroughScreen>(context, TaskWalkThroughKind::wordPuzzle()); });
    EXPECT_EQ(walk.objectName(), "WordPuzzle");
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "next", true}));
    EXPECT_EQ(walk.taskText()->text(), "Task is :-  Find the key");
    EXPECT_EQ(walk.subTaskText()->text(), "Sub Task is :-  Press a");
    EXPECT_TRUE(accessibleNamesWithin(&walk).contains("WordPuzzle"));

    // Pointing the current sub-lesson at "Empty" makes the walk-through hide Next and show its
    // failure text.
    Constants::currentSubLessonIndex = 1;
    auto& failed = open<TaskWalkThroughScreen>(
        [&] { return std::make_unique<TaskWalkThroughScreen>(context, TaskWalkThroughKind::characterFalling()); });
    EXPECT_FALSE(failed.nextButton()->isVisibleTo(&failed));
    EXPECT_TRUE(accessibleNamesWithin(&failed).contains("Something went wrong"));
}

TEST_F(GameScreensTest, TheGameSummaryRouteIsAPlaceholder)
{
    auto& page = open<QWidget>([] { return gameSummaryPlaceholder(); });
    EXPECT_EQ(accessibleNamesWithin(&page), (QStringList{"GameSummary", "Hello User"}));
}

}  // namespace
