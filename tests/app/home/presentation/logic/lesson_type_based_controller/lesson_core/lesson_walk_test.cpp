/*
 * Walks a lesson from start to end through the LessonTest helpers: sub-lessons that cannot run,
 * the order of task and sub-task instructions, right answers with spoken or recorded success, idle
 * reminders, and the save of a finished sub-lesson or lesson. The save tests use the shared test
 * server and the HomeRemoteDatasource tables: a finished sub-lesson gets a row in the user
 * progress table and is queued in the unsent table, and an upload to user_progress_trackings
 * empties that queue. Cases that run in a loop first reset the lesson session, the server and both
 * tables, because Constants and the datasource are shared across runs and tests. Waits that depend
 * on the event loop go through waitUntil.
 */
#include "test_lesson.h"

#include "core/database/tables/sub_lesson_table.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/table_rows.h"
#include "support/event_loop_wait.h"
#include "support/test_server.h"

namespace tavrinex {
namespace {

using testing::enterKey;
using testing::letterA;
using testing::letterK;

class LessonWalkTest : public testing::LessonTest {
protected:
    // Enter, the right answer: its name spoken, then the right dialog heard.
    void answerEnter()
    {
        answer(enterKey);
        fx.scheduler.advance(50);
        fx.newestSpeech().finishSpeaking();
        hearFeedback();
    }
};

TEST_F(LessonWalkTest, ASubLessonThatCannotRunShowsTheLoadFailedRecordAndKeysStillReachIt)
{
    // Each case leaves the lesson with nothing it can run; every one must end in a record that is
    // started, no longer loading and not loaded.
    const struct {
        const char* what;
        std::function<void(testing::LessonFixture&)> prepare;
    } cases[] = {
        {"no sub-lesson list", [](testing::LessonFixture&) {}},
        {"index past the list", [](testing::LessonFixture& fx) {
             fx.runSubLessons({"S1"});
             // Index 3 lies past a one-item sub-lesson list.
             Constants::currentSubLessonIndex = 3;
         }},
        {"no tasks", [](testing::LessonFixture& fx) { fx.runSubLessons({"S-without-tasks"}); }},
        {"a task without sub-tasks", [](testing::LessonFixture& fx) {
             fx.runSubLessons({"S-empty-task"});
             fx.storeTasks("S-empty-task", {{"Task"}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset first so one case's sub-lesson list or index does not carry into the next.
        Constants::resetLessonSession();
        c.prepare(fx);
        // shown collects every record the lesson shows; clearing it means back() is this case's
        // last record.
        shown.clear();
        start();
        ASSERT_FALSE(shown.empty());
        const LessonRecord& last = shown.back();
        EXPECT_TRUE(last.started);
        EXPECT_FALSE(last.loading);
        EXPECT_FALSE(last.loadedOk);
        // Keys still reach the lesson: a letter is judged, with nothing to expect, as wrong.
        answer(letterA);
        EXPECT_EQ(lesson->wrongAttemptCount(), 1);
        // Lets whatever the wrong answer set off run out before the next case starts.
        fx.scheduler.advance(10'000);
    }
}

TEST_F(LessonWalkTest, TheTaskInstructionIsShownWithItsFirstSubTaskOnlyAndEachRightAnswerMovesOn)
{
    fx.runSubLessons({"S1", "S2"});
    // The first task has two sub-tasks, Enter with recordings and k without; the second task has
    // "null" as its audio and an expected input with spaces around Enter.
    fx.storeTasks("S1", {{"First task", "task.mp3", {{"Enter", "Press Enter", "enter.mp3", "Good"}, {"k", "Press k"}}},
                         {"Second task", "null", {{" Enter ", "Enter again"}}}});
    start();
    ASSERT_GE(shown.size(), 2u);
    // The first record shows loading, and the second shows the first task with only its first
    // sub-task.
    EXPECT_TRUE(shown[0].loading);
    EXPECT_EQ(shown[1].task->instruction, "First task");
    EXPECT_EQ(shown[1].subTask->instruction, "Press Enter");
    hearInstructions();
    // The task instruction plays first from the T folder, then the sub-task's from the S folder.
    EXPECT_EQ(readFiles, (QStringList{"T\\task.mp3", "S\\enter.mp3"}));

    answer(enterKey);
    // Enter has no recording: its name is spoken, then the right dialog and its message.
    fx.scheduler.advance(50);
    EXPECT_EQ(fx.newestSpeech().spokenTexts(), QStringList{"enter"});
    fx.newestSpeech().finishSpeaking();
    openFeedback();
    ASSERT_TRUE(fx.dialogs.topDialog());
    EXPECT_EQ(fx.dialogs.topDialog()->isRightAnswer, true);
    endFeedback();
    // The success text shows and is spoken, for want of a recording; then the next sub-task.
    EXPECT_TRUE(shown.back().showSubTaskInfoSuccess);
    fx.scheduler.advance(50);
    EXPECT_EQ(fx.newestSpeech().spokenTexts(), QStringList{"Good"});
    // The keyboard stays blocked while the success text is spoken and is freed once that speech
    // ends.
    EXPECT_TRUE(Constants::keyboardBlocked);
    fx.newestSpeech().finishSpeaking();
    EXPECT_FALSE(Constants::keyboardBlocked);
    // The second sub-task of the same task is shown without the task instruction.
    EXPECT_FALSE(shown.back().task);
    EXPECT_EQ(shown.back().subTask->instruction, "Press k");

    answer(letterK);
    // k has a recording: the dialog follows its start.
    fx.scheduler.runPending();
    // k's spoken form comes as a recording from the C folder.
    EXPECT_TRUE(readFiles.contains("C\\ka.mp3"));
    hearFeedback();
    // No success text: no success record, the next task at the end of the empty speech.
    EXPECT_FALSE(shown.back().showSubTaskInfoSuccess);
    fx.scheduler.advance(50);
    EXPECT_EQ(shown.back().task->instruction, "Second task");
    // The expected input is shown as stored, spaces included.
    EXPECT_EQ(shown.back().subTask->expectedInput, " Enter ");
}

// Whatever waits on the instruction players goes on once the next task begins: after a spoken
// success always, after a recorded one where the lesson type says so.
TEST_F(LessonWalkTest, TheInstructionPlayersAreReportedCompletedBeforeTheNextTaskAfterARecordedSuccessByPolicy)
{
    // Runs once with markInstructionPlayersAfterRecordedSuccess off and once with it on.
    for (const bool afterRecording : {false, true}) {
        SCOPED_TRACE(afterRecording);
        Constants::resetLessonSession();
        fx.runSubLessons({"S1"});
        // The first sub-task has a success recording, so its success is heard as a recording and
        // not as speech.
        fx.storeTasks("S1", {{"First task", "task.mp3", {{"k", "Press k", "null", "Good", "good.mp3"}}},
                             {"Second task", "null", {{"Enter", "Press Enter"}}}});
        LessonTypePolicy policy;
        policy.markInstructionPlayersAfterRecordedSuccess = afterRecording;
        start(policy);
        hearInstructions();
        answer(letterK);
        fx.scheduler.runPending();
        hearFeedback();
        hearSuccess();
        ASSERT_EQ(shown.back().task->instruction, "Second task");
        // With the policy on, the instruction players end as completed before the second task;
        // with it off they are only stopped.
        const PlayerState expected = afterRecording ? PlayerState::completed : PlayerState::stopped;
        EXPECT_EQ(player(LessonPlayer::task).state(), expected);
        EXPECT_EQ(player(LessonPlayer::subTask).state(), expected);
        // The lesson is destroyed before the next run so its players and timers do not mix with
        // the new lesson.
        lesson.reset();
    }
}

TEST_F(LessonWalkTest, IdleRemindersEachBringBackTheShownInstructionsThenSilence)
{
    fx.runSubLessons({"S1"});
    fx.storeTasks("S1", {{"Task", "task.mp3", {{"Enter", "Press Enter", "enter.mp3"}}}});
    start();
    hearInstructions();
    for (int reminder = 1; reminder <= 2; ++reminder) {
        SCOPED_TRACE(reminder);
        readFiles.clear();
        fx.scheduler.advance(9'999);
        // 9999 ms of silence after the instructions is not yet enough for a reminder; the idle
        // recording comes at 10 seconds.
        EXPECT_TRUE(readFiles.isEmpty());
        fx.scheduler.advance(1);
        fx.scheduler.runPending();
        EXPECT_EQ(readFiles, QStringList{"M\\idle.mp3"});
        player(LessonPlayer::idleScenario).finishPlaying();
        fx.scheduler.advance(1'999);
        // For 1999 ms after the idle recording ends nothing more is read; the instructions come
        // back at two seconds.
        EXPECT_EQ(readFiles.size(), 1);
        fx.scheduler.advance(1);
        // The task is shown: both instructions again, and the idle timer at their end.
        hearInstructions();
        EXPECT_EQ(readFiles, (QStringList{"M\\idle.mp3", "T\\task.mp3", "S\\enter.mp3"}));
    }
    readFiles.clear();
    fx.scheduler.advance(60'000);
    // After two reminders, a full minute passes with nothing played.
    EXPECT_TRUE(readFiles.isEmpty());
}

TEST_F(LessonWalkTest, SuccessTextsHoldingNullAreNeitherShownNorSpoken)
{
    fx.runSubLessons({"S1"});
    // "null" as audio and "NULL" as the success text both count as none; the speech check below
    // ignores case.
    fx.storeTasks("S1", {{"Task", "null", {{"Enter", "Press Enter", "null", "NULL"}, {"Enter", "Again"}}}});
    start();
    hearInstructions();
    answerEnter();
    EXPECT_FALSE(shown.back().showSubTaskInfoSuccess);
    fx.scheduler.advance(50);
    // With no success to show, the next sub-task follows 50 ms after the answer.
    EXPECT_EQ(shown.back().subTask->instruction, "Again");
    EXPECT_FALSE(fx.spokenTexts().contains("NULL", Qt::CaseInsensitive));
}

TEST_F(LessonWalkTest, TheEndOfTheSubLessonSavesItAndOpensTheNextOnesWelcome)
{
    // The shared server is cleared so only this test's uploads are counted.
    testing::sharedTestServer().reset();
    fx.runSubLessons({"S1", "S2"});
    fx.storeTasks("S1", {{"Task", "null", {{"ENTER", "Press Enter", "null", "Good"}}}});
    // Set after runSubLessons so that S1 carries its own success text and recording.
    Constants::subLessonList = {{.serverId = "S1", .infoSuccess = "Sub-lesson done", .infoSuccessAudio = "done.mp3"},
                                {.serverId = "S2"}};
    start();
    hearInstructions();
    answerEnter();
    fx.scheduler.advance(50);
    fx.newestSpeech().finishSpeaking();
    EXPECT_TRUE(shown.back().showSublessonInfoSuccess);
    EXPECT_EQ(shown.back().sublessonInfoSuccess, "Sub-lesson done");
    EXPECT_TRUE(readFiles.contains("L\\done.mp3"));
    // While the sub-lesson's success is shown and its recording from the L folder plays, the key
    // handler is still there.
    EXPECT_TRUE(handlerAdded);
    hearSuccess();

    // Once that success has been heard, the handler is gone and the task player released.
    EXPECT_FALSE(handlerAdded);
    EXPECT_EQ(player(LessonPlayer::task).state(), PlayerState::released);
    // The welcome screen opens asynchronously, so the test waits for it; false here, where the end
    // of the lesson's last sub-lesson gives true.
    ASSERT_TRUE(testing::waitUntil([&] { return !welcomeScreens.empty(); }));
    EXPECT_EQ(welcomeScreens, std::vector<bool>{false});
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    // One progress row for S1, not marked as a completed lesson, since S2 is still ahead.
    const auto rows = HomeRemoteDatasource::instance().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sublesson_id, "S1");
    EXPECT_EQ(rows[0].lesson_completed, 0);
    // Taken by the server before the next test counts what it is sent.
    EXPECT_TRUE(testing::waitUntil([] { return HomeRemoteDatasource::instance().unsentProgressTable().select().empty(); }));
}

TEST_F(LessonWalkTest, TheLastSubLessonSavesTheLessonAsCompletedAndStartsTheNextLesson)
{
    Constants::resetLessonSession();
    testing::sharedTestServer().reset();
    HomeRemoteDatasource::instance().deleteAllProgressAfterLogout();
    // A clean session, server and both progress tables, so only this lesson's save is counted.
    HomeRemoteDatasource::instance().unsentProgressTable().deleteWhere({});
    Constants::lessonIdList = {"L1", "L2"};
    Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"},
                                        {.serverId = "L2", .number = 2, .name = "Rows"}};
    Constants::activeLessonIndex = 0;
    const QString subLesson = "S1";
    fx.runSubLessons({subLesson});
    fx.storeTasks(subLesson, {{"Task", "null", {{"Enter", "Press Enter"}}}});
    // A sub-lesson row of L2, so the next lesson has something to start with.
    testing::insertRow<SubLessonTable>(HomeRemoteDatasource::instance().database(),
                                       {{"server_id", "S21"}, {"lesson_id", "L2"}, {"course_language_id", "HI"}});
    welcomeScreens.clear();
    start({});
    answerEnter();
    // No success texts: the sub-lesson's empty success speech ends it.
    fx.scheduler.advance(50);
    // No success texts exist, yet the sub-lesson's success is still shown, and its empty speech
    // ends it 50 ms later.
    EXPECT_TRUE(shown.back().showSublessonInfoSuccess);
    fx.scheduler.advance(50);
    EXPECT_FALSE(handlerAdded);
    EXPECT_EQ(player(LessonPlayer::subTask).state(), PlayerState::released);

    // Both the welcome screen and the upload arrive asynchronously, so the test waits until both
    // are seen.
    ASSERT_TRUE(testing::waitUntil([&] {
        return !welcomeScreens.empty() &&
               !testing::sharedTestServer().requests("POST", "user_progress_trackings").empty();
    }));
    EXPECT_EQ(welcomeScreens, std::vector<bool>{true});
    // The end of the last sub-lesson moves the active lesson from index 0 to 1 and opens a new
    // lesson's welcome screen.
    EXPECT_EQ(Constants::activeLessonIndex, 1);
    // The save names the lesson just finished, however late it is sent.
    const auto rows = HomeRemoteDatasource::instance().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lesson_id, "L1");
    EXPECT_EQ(rows[0].sublesson_id, subLesson);
    // lesson_completed is 1 because S1 was the last sub-lesson of L1.
    EXPECT_EQ(rows[0].lesson_completed, 1);
    const auto sent = testing::sharedTestServer().requests("POST", "user_progress_trackings");
    ASSERT_EQ(sent.size(), 1u);
    // The body that was sent names L1, even though the active lesson has already moved on to L2.
    EXPECT_NE(sent[0].body.find("L1"), std::string::npos);
    lesson.reset();
}

// A power cut while the learner hears the sub-lesson is done must not lose it: the record is on
// the device and queued for the server as the last answer's success begins. However the
// sub-lesson then ends, there is one record, sent once.
TEST_F(LessonWalkTest, TheLastAnswersSuccessBeginsWithTheSubLessonSavedAndQueuedAndItsEndSavesNothingMore)
{
    constexpr std::uint64_t shiftKey = 8589934850;
    constexpr std::uint64_t shiftF2Key = 4294969346;
    // Presses Shift, taps Shift+F2 and lets go of Shift, the skip key of a success step.
    const auto skip = [this] {
        fx.keyboard.press(shiftKey);
        fx.keyboard.tap(shiftF2Key);
        fx.keyboard.release(shiftKey);
    };
    // Ends the sub-task's spoken success and lets the sub-lesson's success recording start.
    const auto hearSubTaskSuccess = [this] {
        fx.scheduler.advance(50);
        fx.newestSpeech().finishSpeaking();
        fx.scheduler.runPending();
        ASSERT_EQ(player(LessonPlayer::infoSuccess).state(), PlayerState::playing);
    };
    const struct {
        const char* name;
        std::function<void()> end;
        // When true the sub-lesson runs alone, so its end completes lesson L1 and opens L2.
        bool lastSubLesson = false;
    } cases[] = {
        {"both successes heard", [&] { hearSubTaskSuccess(); hearSuccess(); }},
        {"the lesson's last sub-lesson, both successes heard", [&] { hearSubTaskSuccess(); hearSuccess(); }, true},
        {"Shift+F2 while the sub-task's success is spoken", [&] { fx.scheduler.advance(50); skip(); }},
        {"Shift+F2 while the sub-lesson's success plays", [&] { hearSubTaskSuccess(); skip(); }},
        {"the lesson's last sub-lesson skipped while its success plays", [&] { hearSubTaskSuccess(); skip(); }, true},
    };
    auto& datasource = HomeRemoteDatasource::instance();
    // The next lesson, which the end of the last sub-lesson opens.
    testing::insertRow<SubLessonTable>(datasource.database(),
                                       {{"server_id", "S21"}, {"lesson_id", "L2"}, {"course_language_id", "HI"}});
    // The uploads the test server has seen at the progress endpoint.
    const auto uploads = [] { return testing::sharedTestServer().requests("POST", "user_progress_trackings"); };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::sharedTestServer().reset();
        datasource.deleteAllProgressAfterLogout();
        datasource.unsentProgressTable().deleteWhere({});
        welcomeScreens.clear();
        Constants::resetLessonSession();
        Constants::lessonIdList = {"L1", "L2"};
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"},
                                            {.serverId = "L2", .number = 2, .name = "Rows"}};
        Constants::activeLessonIndex = 0;
        // A new sub-lesson id for each run, so a record left over from an earlier case would not
        // match.
        const QString subLesson = QStringLiteral("S%1").arg(++run);
        fx.runSubLessons(c.lastSubLesson ? QStringList{subLesson} : QStringList{subLesson, "Next"});
        fx.storeTasks(subLesson, {{"Task", "null", {{"ENTER", "Press Enter", "null", "Good"}}}});
        // The first entry of the list that runSubLessons set up gets the sub-lesson's success text
        // and recording.
        Constants::subLessonList[0].infoSuccess = "Sub-lesson done";
        Constants::subLessonList[0].infoSuccessAudio = "done.mp3";
        start();
        hearInstructions();
        answerEnter();
        // The success is asked for and nothing of it has been heard yet.
        ASSERT_TRUE(shown.back().showSubTaskInfoSuccess);
        ASSERT_FALSE(shown.back().showSublessonInfoSuccess);
        // Right after the answer's dialog, before any success is heard, the record is already on
        // the device.
        auto rows = datasource.userProgressTable().select();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].lesson_id, "L1");
        EXPECT_EQ(rows[0].lesson_name, "Keys");
        EXPECT_EQ(rows[0].language, "hi");
        EXPECT_EQ(rows[0].sublesson_id, subLesson);
        EXPECT_EQ(rows[0].status, "completed");
        // lesson_completed is 1 only when the sub-lesson is the lesson's last.
        EXPECT_EQ(rows[0].lesson_completed, c.lastSubLesson ? 1 : 0);
        // The same record is already waiting in the unsent queue.
        const auto unsent = datasource.unsentProgressTable().select();
        ASSERT_EQ(unsent.size(), 1u);
        EXPECT_EQ(unsent[0].sublesson_id, subLesson);
        EXPECT_EQ(unsent[0].lesson_completed, c.lastSubLesson ? 1 : 0);

        c.end();
        ASSERT_TRUE(testing::waitUntil([&] {
            // Waits until the end has led on, to L2 or to the next welcome screen, and one upload
            // has emptied the queue.
            return (c.lastSubLesson ? Constants::activeLessonIndex == 1 : !welcomeScreens.empty()) &&
                   uploads().size() == 1 && datasource.unsentProgressTable().select().empty();
        }));
        EXPECT_EQ(welcomeScreens, std::vector<bool>{c.lastSubLesson});
        // Whatever was still due of the ended sub-lesson saves nothing more: a save would queue
        // its record at once.
        fx.scheduler.advance(10'000);
        EXPECT_TRUE(datasource.unsentProgressTable().select().empty());
        ASSERT_EQ(uploads().size(), 1u);
        // The one upload carries this run's sub-lesson id.
        EXPECT_NE(uploads()[0].body.find(subLesson.toStdString()), std::string::npos);
        rows = datasource.userProgressTable().select();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].status, "completed");
        // The lesson is destroyed so none of its timers reach the next case.
        lesson.reset();
    }
}

TEST_F(LessonWalkTest, TheSubLessonIsOnTheDeviceAndQueuedOnceFromItsLastAnswersSuccessOnAndNothingBefore)
{
    // How far each case gets before the program is treated as cut off.
    enum class Stage { instructions, subTaskSuccess, subLessonSuccess, nextWelcomeScreen };
    const struct {
        const char* name;
        Stage stage;
        // Whether a record is expected at that point; only the instructions stage has none.
        bool saved;
    } cases[] = {
        {"during the instructions", Stage::instructions, false},
        {"while the last sub-task's success is spoken", Stage::subTaskSuccess, true},
        {"while the sub-lesson's success recording plays", Stage::subLessonSuccess, true},
        {"once the next sub-lesson's welcome screen is open", Stage::nextWelcomeScreen, true},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::sharedTestServer().reset();
        HomeRemoteDatasource::instance().deleteAllProgressAfterLogout();
        HomeRemoteDatasource::instance().unsentProgressTable().deleteWhere({});
        welcomeScreens.clear();
        // Each case is a program of its own: nothing of the ended one's lesson (its blocked
        // keyboard, its sub-lesson index) carries over.
        Constants::resetLessonSession();
        const QString subLesson = QStringLiteral("S%1").arg(++run);
        fx.runSubLessons({subLesson, "Next"});
        fx.storeTasks(subLesson, {{"Task", "null", {{"ENTER", "Press Enter", "null", "Good"}}}});
        Constants::subLessonList = {
            {.serverId = subLesson, .infoSuccess = "Sub-lesson done", .infoSuccessAudio = "done.mp3"},
            {.serverId = "Next"}};
        start();
        hearInstructions();
        // Every stage but the instructions one answers the only sub-task.
        if (c.stage != Stage::instructions) {
            answerEnter();
        }
        if (c.stage == Stage::subLessonSuccess || c.stage == Stage::nextWelcomeScreen) {
            fx.scheduler.advance(50);
            fx.newestSpeech().finishSpeaking();
            // The recording starts once the player has taken it.
            fx.scheduler.runPending();
            ASSERT_EQ(player(LessonPlayer::infoSuccess).state(), PlayerState::playing);
        }
        if (c.stage == Stage::nextWelcomeScreen) {
            hearSuccess();
            ASSERT_TRUE(testing::waitUntil([&] { return !welcomeScreens.empty(); }));
        }

        const auto uploads = [] { return testing::sharedTestServer().requests("POST", "user_progress_trackings").size(); };
        const std::size_t expected = c.saved ? 1 : 0;
        // Waits for 0 or 1 uploads, as the case expects.
        ASSERT_TRUE(testing::waitUntil([&] { return uploads() == expected; }));
        // What the success would have led to, had the program gone on, saves nothing more.
        fx.scheduler.advance(50);
        // Lets whatever was pending at the cut-off finish, spoken success first, then any success
        // recording.
        if (c.stage == Stage::subTaskSuccess)
            fx.newestSpeech().finishSpeaking();
        if (player(LessonPlayer::infoSuccess).state() == PlayerState::playing)
            hearSuccess();
        fx.scheduler.advance(1000);
        // However the stage ran on, the number of uploads and rows stays at what it was at the
        // cut-off.
        EXPECT_EQ(uploads(), expected);
        const auto rows = HomeRemoteDatasource::instance().userProgressTable().select();
        ASSERT_EQ(rows.size(), expected);
        if (c.saved) {
            EXPECT_EQ(rows[0].sublesson_id, subLesson);
            EXPECT_EQ(rows[0].status, "completed");
        }
        // The success heard to its end leads on: nothing of the lesson waits for the program's end.
        const bool successHeard = c.stage == Stage::subLessonSuccess || c.stage == Stage::nextWelcomeScreen;
        EXPECT_EQ(welcomeScreens.size(), successHeard ? 1u : 0u);
        lesson.reset();
    }
}

}  // namespace
}  // namespace tavrinex
