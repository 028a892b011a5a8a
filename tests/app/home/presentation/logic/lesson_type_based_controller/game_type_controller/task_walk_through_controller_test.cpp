/*
 * Tests TaskWalkThroughController, which steps through a sub-lesson's tasks and sub-tasks with
 * "next", plays each instruction's recording or speaks its text, and at the end saves progress and
 * leaves the screen. The fixture picks an EN_MR course with one lesson, clears the test server and
 * stored progress, records each welcome screen's flag, and pushes the lesson list under an unnamed
 * walk-through route. start builds the controller with a file reader that serves only the names in
 * recordings, then calls init and onScreenShown in that order. Timing runs on the scheduler, and
 * saves are awaited in real time on the shared test server.
 */
#include "core/util/routing/lesson_screens.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/lesson_type_based_controller/game_type_controller/task_walk_through_controller.h"
#include "platform/app_error.h"
#include "support/event_loop_wait.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// From the screen being shown to the first task instruction: the screen reader's announcement of
// "next", then the task's own delay.
constexpr qint64 firstTaskAfter =
    (TaskWalkThroughController::focusAnnouncementTime + TaskWalkThroughController::taskAudioDelay).count();

// A walk-through over the lesson list on the fixture's navigator; only the recordings named in
// `recordings` can be read, each file's bytes its name.
class TaskWalkThroughTest : public ::testing::Test, public LessonFixture {
protected:
    TaskWalkThroughTest()
    {
        chooseCourse(QStringLiteral("EN_MR"));
        // The server and stored progress are cleared so requests and rows left by an earlier test
        // are not counted.
        sharedTestServer().reset();
        HomeRemoteDatasource::instance().deleteAllProgressAfterLogout();
        Constants::lessonIdList = {"L1"};
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Games"}};
        Constants::activeLessonIndex = 0;
        LessonScreens::setWelcomeScreenBuilder([this](ScreenContext&, bool isLessonStart) {
            welcomeScreens.push_back(isLessonStart);
            return std::make_unique<QLabel>("welcome");
        });
        navigator.push(Route::page(lessonListRouteName, [] { return std::make_unique<QLabel>("list"); }));
        // The walk-through route has an empty name; leaving it pops back to the list route.
        navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>("walk-through"); }));
    }
    // The welcome builder captures this fixture and must not outlive it.
    ~TaskWalkThroughTest() override { LessonScreens::setWelcomeScreenBuilder({}); }

    TaskWalkThroughController& start(TaskWalkThroughKind kind = TaskWalkThroughKind::characterInput())
    {
        // An unlisted file throws AppError; a listed one reads as the UTF-8 of its own name, so
        // played bytes show which file played.
        controller.emplace(services, context, std::move(kind), [this](const QString&, const QString& file) {
            if (!recordings.contains(file))
                throw AppError(QStringLiteral("No such file: ") + file);
            return file.toUtf8();
        });
        controller->init();
        controller->onScreenShown();
        return *controller;
    }
    // The players of the controller made last.
    FakeAudioPlayer& taskPlayer() const { return *audioPlayers.players().at(audioPlayers.players().size() - 2); }
    FakeAudioPlayer& subTaskPlayer() const { return *audioPlayers.players().back(); }
    static std::vector<UserProgressTableData> progressRows()
    {
        return HomeRemoteDatasource::instance().userProgressTable().select();
    }
    // Two tasks of two sub-tasks each; every entry is instruction, recording, then sub-tasks given
    // as input, instruction and recording.
    void storeTwoByTwo(const QString& subLessonId)
    {
        storeTasks(subLessonId, {{"T1", "t1.mp3", {{"a", "T1S1", "s11.mp3"}, {"b", "T1S2", "s12.mp3"}}},
                                 {"T2", "t2.mp3", {{"c", "T2S1", "s21.mp3"}, {"d", "T2S2", "s22.mp3"}}}});
    }

    // Names the reader serves; any other name throws.
    QStringList recordings;
    std::vector<bool> welcomeScreens;
    // Optional so a test can reset the controller and build a new one on the same fixture.
    std::optional<TaskWalkThroughController> controller;
};

TEST_F(TaskWalkThroughTest, NextWalksTheSubTasksShowingEachTaskWithItsFirstSubTaskThenSavesAndMovesOn)
{
    runSubLessons({"S1", "S2"});
    storeTwoByTwo("S1");
    recordings = {"t1.mp3", "s11.mp3", "s12.mp3", "t2.mp3", "s21.mp3", "s22.mp3"};
    TaskWalkThroughController& walk = start();

    // Task instruction and sub-task instruction joined by "/", with "-" for whichever is not
    // shown.
    const auto shown = [&] {
        const TaskWalkThroughViewState& state = walk.viewState.value();
        return (state.task ? state.task->instruction : QStringLiteral("-")) + "/" +
               (state.subTask ? state.subTask->instruction : QStringLiteral("-"));
    };
    EXPECT_TRUE(walk.viewState.value().loadedOk);
    EXPECT_EQ(shown(), "T1/T1S1");
    // The task recording does not start one millisecond before firstTaskAfter, and has started at
    // it.
    scheduler.advance(firstTaskAfter - 1);
    EXPECT_TRUE(taskPlayer().playedBytes().empty());
    scheduler.advance(1);
    scheduler.runPending();
    ASSERT_EQ(taskPlayer().playedBytes().size(), 1U);
    // Only the end of the task recording starts the first sub-task's.
    taskPlayer().finishPlaying();
    scheduler.runPending();
    EXPECT_EQ(subTaskPlayer().playedBytes().back(), "s11.mp3");

    // A second sub-task of the same task shows no task.
    walk.onClickOfNext();
    EXPECT_EQ(shown(), "-/T1S2");
    scheduler.runPending();
    EXPECT_EQ(subTaskPlayer().playedBytes().back(), "s12.mp3");

    walk.onClickOfNext();
    EXPECT_EQ(shown(), "T2/T2S1");
    // A later task's recording starts within 300 ms, without the first task's wait.
    scheduler.advance(300);
    EXPECT_EQ(taskPlayer().playedBytes().back(), "t2.mp3");

    walk.onClickOfNext();
    EXPECT_EQ(shown(), "-/T2S2");
    // Nothing is saved before the last "next".
    EXPECT_TRUE(progressRows().empty());

    // The last "next" releases both players and shows a welcome screen that is not a lesson start.
    // It moves to sub-lesson index 1 and saves S1 as not completed, since S2 remains.
    walk.onClickOfNext();
    EXPECT_EQ(taskPlayer().state(), PlayerState::released);
    EXPECT_EQ(subTaskPlayer().state(), PlayerState::released);
    EXPECT_EQ(welcomeScreens, std::vector<bool>{false});
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    ASSERT_TRUE(waitUntil([&] { return !sharedTestServer().requests("POST", "user_progress_trackings").empty(); }));
    const auto rows = progressRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].sublesson_id, "S1");
    EXPECT_EQ(rows[0].lesson_completed, 0);
}

TEST_F(TaskWalkThroughTest, AnUnrecordedTaskIsSpokenAloneWhileAFailingFileIsSpokenThenLeadsToTheSubTask)
{
    runSubLessons({"S1"});
    // "NULL" as the recording makes the task text spoken, and the sub-task recording is not played
    // after it.
    storeTasks("S1", {{"Spoken task", "NULL", {{"a", "Sub", "sub.mp3"}}}});
    recordings = {"sub.mp3"};
    start();
    scheduler.advance(firstTaskAfter + 50);
    EXPECT_EQ(newestSpeech().spokenTexts(), QStringList{"Spoken task"});
    newestSpeech().finishSpeaking();
    scheduler.runPending();
    EXPECT_TRUE(subTaskPlayer().playedBytes().empty());
    // The first controller is dropped before the second sub-lesson is run.
    controller.reset();

    runSubLessons({"S2"});
    // broken.mp3 is not in recordings, so its read throws; the text is spoken instead, and the
    // sub-task recording plays once that speech ends.
    storeTasks("S2", {{"Broken task", "broken.mp3", {{"a", "Sub", "sub.mp3"}}}});
    start();
    scheduler.advance(firstTaskAfter + 50);
    EXPECT_EQ(newestSpeech().spokenTexts(), QStringList{"Broken task"});
    EXPECT_TRUE(subTaskPlayer().playedBytes().empty());
    newestSpeech().finishSpeaking();
    scheduler.runPending();
    ASSERT_EQ(subTaskPlayer().playedBytes().size(), 1U);
    EXPECT_EQ(subTaskPlayer().playedBytes().back(), "sub.mp3");
}

// The first instructions wait for the screen to be shown with "next" focused and for the screen
// reader to have named it; "next" pressed before then goes on without them.
TEST_F(TaskWalkThroughTest, TheFirstInstructionsWaitForTheScreenAndItsFocusAnnouncement)
{
    runSubLessons({"S1"});
    storeTwoByTwo("S1");
    recordings = {"t1.mp3", "s11.mp3", "s12.mp3"};
    // This reader serves every file name.
    controller.emplace(services, context, TaskWalkThroughKind::characterInput(),
                       [this](const QString&, const QString& file) { return file.toUtf8(); });
    controller->init();
    // init alone starts no instruction, even after 5 s.
    scheduler.advance(5000);
    EXPECT_TRUE(taskPlayer().playedBytes().empty());

    controller->onScreenShown();
    scheduler.advance(firstTaskAfter - 1);
    EXPECT_TRUE(taskPlayer().playedBytes().empty());
    scheduler.advance(1);
    scheduler.runPending();
    EXPECT_EQ(taskPlayer().playedBytes(), std::vector<QByteArray>{"t1.mp3"});

    // Shown again (the window restored): nothing starts over. "next" before the first
    // instructions: only the next sub-task's.
    controller->onScreenShown();
    scheduler.advance(5000);
    EXPECT_EQ(taskPlayer().playedBytes().size(), 1U);
    controller.reset();
    controller.emplace(services, context, TaskWalkThroughKind::characterInput(),
                       [this](const QString&, const QString& file) { return file.toUtf8(); });
    controller->init();
    controller->onScreenShown();
    // "next" straight after onScreenShown, before the first task's delay has run.
    controller->onClickOfNext();
    scheduler.advance(5000);
    EXPECT_TRUE(taskPlayer().playedBytes().empty());
    EXPECT_EQ(subTaskPlayer().playedBytes(), std::vector<QByteArray>{"s12.mp3"});
}

TEST_F(TaskWalkThroughTest, ASubLessonWithoutTasksFailsToLoad)
{
    // A sub-lesson with no stored tasks.
    runSubLessons({"Empty"});
    TaskWalkThroughController& walk = start();
    EXPECT_TRUE(walk.viewState.value().started);
    EXPECT_FALSE(walk.viewState.value().loading);
    EXPECT_FALSE(walk.viewState.value().loadedOk);
    // "next" after the failed load saves nothing and leaves both routes in place.
    walk.onClickOfNext();
    EXPECT_TRUE(progressRows().empty());
    EXPECT_EQ(navigator.routeNames().size(), 2U);
}

TEST_F(TaskWalkThroughTest, TheLastSubLessonIsSavedCompletedOnceAndTheWordPuzzleSavesItNotCompletedFirst)
{
    struct Case {
        TaskWalkThroughKind kind;
        // The lesson_completed flag each POST should carry, in the order sent.
        std::vector<int> completedFlags;
    };
    const Case cases[] = {{TaskWalkThroughKind::characterFalling(), {1}},
                          {TaskWalkThroughKind::characterInput(), {1}},
                          {TaskWalkThroughKind::wordInput(), {1}},
                          {TaskWalkThroughKind::wordPuzzle(), {0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.title.toStdString());
        sharedTestServer().reset();
        HomeRemoteDatasource::instance().deleteAllProgressAfterLogout();
        // The walk-through route is pushed again, since the previous case left only the list.
        if (navigator.routeNames().size() < 2)
            navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>("walk-through"); }));
        runSubLessons({c.kind.title});
        // Recordings of "null" in lower case, so nothing needs to be read.
        storeTasks(c.kind.title, {{"T", "null", {{"a", "S", "null"}}}});
        TaskWalkThroughController& walk = start(c.kind);
        walk.onClickOfNext();
        EXPECT_EQ(navigator.routeNames(), QStringList{lessonListRouteName});
        const std::size_t saves = c.completedFlags.size();
        // Waits in real time until exactly as many POSTs have arrived as the case expects.
        ASSERT_TRUE(waitUntil([&] { return sharedTestServer().requests("POST", "user_progress_trackings").size() == saves; }));
        // In the order sent: the server keeps every record.
        std::vector<int> flags;
        for (const auto& request : sharedTestServer().requests("POST", "user_progress_trackings")) {
            // Takes true or false after lesson_completed and any non-word characters; a body
            // without it gives -1.
            const QRegularExpressionMatch match =
                QRegularExpression(R"(lesson_completed\W*(true|false))").match(QString::fromStdString(request.body));
            flags.push_back(match.hasMatch() ? int(match.captured(1) == u"true") : -1);
        }
        EXPECT_EQ(flags, c.completedFlags);
        // The word puzzle's two POSTs still leave one stored row.
        ASSERT_EQ(progressRows().size(), 1U);
        EXPECT_EQ(progressRows()[0].sublesson_id, c.kind.title);
        controller.reset();
    }
}

}  // namespace
