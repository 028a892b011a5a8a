/*
 * Tests HelpController, which judges a pressed key or a count of presses against each sub-task. It
 * covers the timing of sounds, dialogs and the keyboard's release, spoken instructions and idle
 * reminders, which tasks load, how the last sub-lesson is saved, and Shift+F2 skipping. The
 * fixture makes every feedback message spoken by giving it "null" audio, and storeKeys puts one
 * task "Listen" into sub-lesson S1. Judgement time is measured by stepping the scheduler 1 ms at a
 * time until keyboardBlocked is set. Table tests call nextCase so each case gets a new session and
 * empty task tables.
 */
#include "home/presentation/logic/lesson_type_based_controller/help_type_controller/help_controller.h"

#include "core/database/tables/sub_lesson_table.h"
#include "core/util/keys/named_keys.h"
#include "support/acquaintance_lesson.h"
#include "support/event_loop_wait.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t f1Key = 4294969345;
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t shiftF2Key = 4294969346;

class HelpControllerTest : public testing::AcquaintanceLesson<HelpController> {
protected:
    HelpControllerTest() { speakFeedback(); }

    // Static and applied again in nextCase, once the session has been reset.
    static void speakFeedback()
    {
        Constants::listOfAppreciationMsg = {u"Well done"_s};
        Constants::listOfAppreciationAudio = {u"null"_s};
        Constants::listOfWarningMsg = {u"Try again"_s};
        Constants::listOfWarningAudio = {u"null"_s};
    }

    // A fresh session and sub-lesson for the next case of a table.
    void nextCase()
    {
        // The previous case's controller is dropped before the session is reset.
        controller.reset();
        Constants::resetLessonSession();
        runTheLesson();
        speakFeedback();
        // Emptied so the tasks stored next are the only ones.
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
    }

    const LessonRecord& state() { return controller->viewState().value(); }
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }

    // One task "Listen" whose sub-tasks ask for the keys, each with its success text.
    void storeKeys(const std::vector<std::pair<QString, QString>>& inputsAndCounts)
    {
        // The count string goes into keystrokesCount as given; an empty one means no count is
        // said.
        testing::StoredTask task{.instruction = u"Listen"_s};
        for (const auto& [input, count] : inputsAndCounts)
            task.subTasks.push_back({.expectedInput = input,
                                     .instruction = u"Press "_s + input,
                                     .infoSuccess = u"Good"_s,
                                     .keystrokesCount = count});
        fx.storeTasks(u"S1"_s, {task});
    }

    // Advances in steps of 1 ms until the answer is judged (the keyboard is blocked); the time
    // that took, or -1 within `limit`.
    int millisecondsUntilJudged(int limit = 5000)
    {
        // Checks before each step, so 0 means the keyboard was already blocked; limit itself is
        // checked too.
        for (int passed = 0; passed <= limit; ++passed) {
            if (Constants::keyboardBlocked)
                return passed;
            fx.scheduler.advance(1);
        }
        return -1;
    }
};

TEST_F(HelpControllerTest, KeysAndPressCountsAreJudgedAfterTheirWaitOrAtTheDoublePress)
{
    struct Case {
        const char* name;
        QString expected;
        QString count;
        std::uint64_t key;
        // Milliseconds from the first key-up to the second; none: pressed once.
        std::optional<int> secondAfter;
        bool right;
        // From the first key-up to the judgement.
        int judgedAfter;
    };
    // A plain key waits 100 ms for a second press and F4 waits 2000 ms. A second press inside the
    // wait is judged at once: 1499 ms gives 1499, and 10 ms against a count of 1 is wrong at 10. A
    // second press at or past the wait comes too late: 1500 ms judges the first F4 alone at 2000,
    // and 150 ms judges the first 'a' alone at 100.
    const Case cases[] = {
        {"F4 twice 1499 ms apart", u"F4"_s, u"2"_s, f4Key, 1499, true, 1499},
        {"F4 twice 1500 ms apart: the first alone", u"F4"_s, u"2"_s, f4Key, 1500, false, 2000},
        {"F4 twice when once is asked", u"F4"_s, u"1"_s, f4Key, 10, false, 10},
        {"F4 once, count not said", u"F4"_s, u""_s, f4Key, std::nullopt, true, 2000},
        {"a twice within 100 ms", u"a"_s, u"2"_s, 'a', 60, true, 60},
        {"a twice 150 ms apart: the first alone", u"a"_s, u"2"_s, 'a', 150, false, 100},
        {"a count not a number", u"a"_s, u"two"_s, 'a', std::nullopt, true, 100},
        {"F1 is an answer, not the help keys", u"F1"_s, u""_s, f1Key, std::nullopt, true, 100},
        {"another key", u"F1"_s, u""_s, 'q', std::nullopt, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase();
        storeKeys({{c.expected, c.count}});
        start();
        const auto before = dialogs().size();

        // Milliseconds from the first key-up to the judgement.
        int judgedAfter = -1;
        fx.keyboard.tap(c.key);
        for (int passed = 0; passed <= 5000 && judgedAfter < 0; ++passed) {
            // The second tap comes before the block check, so a double press is judged in the same
            // millisecond.
            if (c.secondAfter && passed == *c.secondAfter)
                fx.keyboard.tap(c.key);
            if (Constants::keyboardBlocked)
                judgedAfter = passed;
            else
                fx.scheduler.advance(1);
        }
        EXPECT_EQ(judgedAfter, c.judgedAfter);
        throughFeedbackDialog();
        ASSERT_EQ(dialogs().size(), before + 1);
        EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(c.right));
        // Wrong answers in this table never raise the count.
        EXPECT_EQ(controller->wrongAttemptCount(), 0);
    }
}

TEST_F(HelpControllerTest, ShiftAndAKeyAreOneAnswerAndReleasingShiftCountsForNothing)
{
    storeKeys({{u"A"_s, u""_s}, {u"Enter"_s, u""_s}});
    start();
    // Shift held around 'a' answers "A" after the usual 100 ms, and the later Shift release brings
    // no second dialog.
    fx.keyboard.press(shiftKey);
    fx.keyboard.tap('a');
    fx.keyboard.release(shiftKey);
    EXPECT_EQ(millisecondsUntilJudged(), 100);
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
}

TEST_F(HelpControllerTest, ARightAnswerSoundsAtOnceShowsThePictureLaterThenItsSuccessAndTheNextSubTask)
{
    storeKeys({{u"a"_s, u""_s}, {u"s"_s, u""_s}});
    start();
    ASSERT_TRUE(state().task.has_value());
    fx.keyboard.tap('a');
    ASSERT_EQ(millisecondsUntilJudged(), 100);
    // 200 ms after the judgement the key's name has been spoken.
    fx.scheduler.advance(200);
    // The key's own sound starts at once (its name spoken, after the lesson's 200 ms wait).
    EXPECT_EQ(fx.newestSpeech().spokenTexts(), QStringList{u"a"_s});
    // 200 + 2799 = 2999 ms after the judgement with no dialog; the dialog comes at 3000.
    fx.scheduler.advance(2999 - 200);
    EXPECT_TRUE(dialogs().empty());
    fx.scheduler.advance(1);
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));

    throughFeedbackDialog();
    EXPECT_TRUE(state().showSubTaskInfoSuccess);
    const auto spokenBefore = fx.spokenTexts().size();
    finishSpeech();
    // The success, then the next sub-task's instruction without the task's.
    EXPECT_EQ(fx.spokenTexts().mid(spokenBefore), (QStringList{u"Good"_s, u"Press s"_s}));
    // The second sub-task shows without its task.
    EXPECT_FALSE(state().task.has_value());
    EXPECT_EQ(state().subTask->expectedInput, u"s"_s);
    EXPECT_FALSE(Constants::keyboardBlocked);
}

TEST_F(HelpControllerTest, AWrongAnswerFreesTheKeysWhenTheWarningEndsOrAfterFiveSecondsWithoutTheInstructions)
{
    for (const bool warningHeard : {true, false}) {
        SCOPED_TRACE(warningHeard);
        nextCase();
        storeKeys({{u"a"_s, u""_s}});
        start();
        const auto before = dialogs().size();
        const auto spokenBefore = fx.spokenTexts().size();

        fx.keyboard.tap('q');
        ASSERT_EQ(millisecondsUntilJudged(), 100);
        // The wrong-answer dialog comes 1000 ms after the judgement.
        fx.scheduler.advance(999);
        EXPECT_EQ(dialogs().size(), before);
        fx.scheduler.advance(1);
        ASSERT_EQ(dialogs().size(), before + 1);
        EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(false));
        fx.scheduler.advance(200);
        if (warningHeard) {
            finishSpeaking();
        } else {
            // Unheard, the keys stay blocked until 5000 ms after the dialog: 200 + 4799 = 4999,
            // then the last 1 ms frees them.
            fx.scheduler.advance(4799);
            EXPECT_TRUE(Constants::keyboardBlocked);
            fx.scheduler.advance(1);
        }
        EXPECT_FALSE(Constants::keyboardBlocked);
        EXPECT_FALSE(fx.dialogs.topDialog());
        fx.scheduler.advance(1000);
        // Only the warning is heard; no instructions follow it.
        EXPECT_EQ(fx.spokenTexts().mid(spokenBefore), QStringList{u"Try again"_s});
    }
}

TEST_F(HelpControllerTest, SpeechWaitsTwoHundredMillisecondsAndSaysAPunctuationMarkByItsEnglishName)
{
    fx.chooseCourse(u"EN_MR"_s);
    fx.storeTasks(u"S1"_s, {{.instruction = u";"_s, .subTasks = {{.expectedInput = u"a"_s, .instruction = u"x"_s}}}});
    // Built directly with init, so the test sees the speech from its very first millisecond.
    controller = std::make_unique<HelpController>(fx.services, fx.context);
    controller->init();
    // The task instruction is asked for at once and spoken after the wait.
    fx.scheduler.advance(199);
    EXPECT_TRUE(fx.spokenTexts().isEmpty());
    fx.scheduler.advance(1);
    // In the EN_MR course ";" is said as "semicolon".
    EXPECT_EQ(fx.spokenTexts(), QStringList{u"semicolon"_s});
}

TEST_F(HelpControllerTest, IdleRemindersStopAtTheirCountAndEachIsFollowedByTheInstructions)
{
    struct Case {
        int maxCount;
        QStringList heard;
    };
    // One round of instructions: the task's, then the sub-task's.
    const QStringList once{u"Listen"_s, u"Press a"_s};
    const Case cases[] = {
        {2, once + QStringList{u"Still there?"_s} + once + QStringList{u"Still there?"_s} + once},
        {0, once},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxCount);
        nextCase();
        Constants::idleIntervalSeconds = 10;
        Constants::idleMaxCount = c.maxCount;
        Constants::listOfObjectiveMsg = {u"Still there?"_s};
        Constants::listOfObjectiveAudio = {u"null"_s};
        storeKeys({{u"a"_s, u""_s}});
        const auto spokenBefore = fx.spokenTexts().size();
        start();
        finishSpeech(200);
        EXPECT_EQ(fx.spokenTexts().mid(spokenBefore), c.heard);
    }
}

TEST_F(HelpControllerTest, OnlyTheFirstTaskMustHaveSubTasks)
{
    struct Case {
        const char* name;
        std::vector<testing::StoredTask> tasks;
        bool loads;
    };
    // A task with a sub-task for 'a', and one with no sub-tasks.
    const testing::StoredTask withKey{.instruction = u"Listen"_s, .subTasks = {{.expectedInput = u"a"_s}}};
    const testing::StoredTask empty{.instruction = u"Nothing"_s};
    const Case cases[] = {
        {"a later task without sub-tasks is left out", {withKey, empty, withKey}, true},
        {"the first task without sub-tasks", {empty, withKey}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase();
        fx.storeTasks(u"S1"_s, c.tasks);
        start();
        EXPECT_EQ(state().loadedOk, c.loads);
        EXPECT_TRUE(state().started);
        if (!c.loads)
            continue;
        // The first answer moves to the third task, whose answer ends the sub-lesson.
        for (int answer = 0; answer < 2; ++answer) {
            fx.keyboard.tap('a');
            throughFeedbackDialog();
            finishSpeech();
        }
        // The third task's answer ended the course's only lesson.
        EXPECT_TRUE(testing::waitUntil([&] { return topScreen() == u"list"_s; }));
    }
}

TEST_F(HelpControllerTest, TheLastHelpSubLessonIsSavedAsNotCompletedAndTheThirdLessonFollows)
{
    // Three lessons with the second, "Help", active.
    Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"},
                                        {.serverId = "L2", .number = 2, .name = "Help"},
                                        {.serverId = "L3", .number = 3, .name = "Words"}};
    Constants::lessonIdList = {"L1", "L2", "L3"};
    Constants::activeLessonIndex = 1;
    // A sub-lesson row for L3 so the third lesson can open.
    testing::insertRow<SubLessonTable>(database().database(),
                                       {{"server_id", "S31"}, {"lesson_id", "L3"}, {"course_language_id", "HI"}});
    storeKeys({{u"a"_s, u""_s}});
    start();
    fx.keyboard.tap('a');
    throughFeedbackDialog();
    finishSpeech();
    ASSERT_TRUE(testing::waitUntil([&] { return topScreen() == u"WelcomeToSubLEssonScreen"_s; }));
    EXPECT_EQ(Constants::activeLessonIndex, 2);
    // The title joins the lesson's number and name.
    EXPECT_EQ(Constants::currentLessonTitle, u"3. Words"_s);
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].lesson_id, "L2");
    EXPECT_EQ(rows[0].sublesson_id, "S1");
    // Saved as not completed, even though it was the lesson's last sub-lesson.
    EXPECT_EQ(rows[0].lesson_completed, 0);
}

TEST_F(HelpControllerTest, ShiftF2SkipsTheSubLessonUnlessAnAnswerIsBeingJudged)
{
    fx.runSubLessons({u"S1"_s, u"S2"_s});
    storeKeys({{u"a"_s, u""_s}});
    start();
    // A wrong key; 1000 ms later its dialog is up and evaluation is in progress.
    fx.keyboard.tap('q');
    ASSERT_EQ(millisecondsUntilJudged(), 100);
    fx.scheduler.advance(1000);
    ASSERT_TRUE(Constants::evaluationInProgress);
    // Shift+F2 during the judgement leaves the lesson screen in place.
    fx.keyboard.press(shiftKey);
    fx.keyboard.tap(shiftF2Key);
    fx.keyboard.release(shiftKey);
    EXPECT_EQ(topScreen(), u"lesson"_s);
    throughFeedbackDialog();

    // After the feedback, Shift+F2 moves on to sub-lesson index 1.
    fx.keyboard.press(shiftKey);
    fx.keyboard.tap(shiftF2Key);
    fx.keyboard.release(shiftKey);
    ASSERT_TRUE(testing::waitUntil([&] { return topScreen() == u"WelcomeToSubLEssonScreen"_s; }));
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
}


// A key cuts what was still to come of the prompts: the instructions due after a reminder, and
// the sub-task instruction that was to follow a task instruction it cut. Each voice is heard
// with the text it belongs to.
TEST_F(HelpControllerTest, AKeyCancelsThePromptsStillDueAndTheNextSubTaskIsSaidOnce)
{
    struct Case {
        const char* name;
        bool reminder;
        // From the start, or from the reminder's end, to the key.
        int keyAfter;
        std::uint64_t key;
        QStringList heard;
    };
    // Each heard entry is the engine's language, a space, then the text.
    const QStringList instructions{u"hi-IN Listen"_s, u"hi-IN Press F1"_s, u"hi-IN Still there?"_s};
    // F1 is named in English, then come the appreciation, the sub-task's success text and the next
    // sub-task's instruction, said once.
    const QStringList afterF1{u"en-US F1"_s, u"hi-IN Well done"_s, u"hi-IN Good"_s, u"hi-IN Press F4"_s};
    const Case cases[] = {
        {"F1 in the 2 s after a reminder", true, 1000, f1Key, instructions + afterF1},
        {"F1 just before the instructions after a reminder", true, 1850, f1Key, instructions + afterF1},
        {"a wrong key during the task instruction, then F1", false, 300, 'q',
         QStringList{u"hi-IN Listen"_s, u"hi-IN Try again"_s} + afterF1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextCase();
        fx.chooseCourse(u"EN_MR"_s);
        // 600 s keeps the reminder out of the cases without one.
        Constants::idleIntervalSeconds = c.reminder ? 10 : 600;
        Constants::idleMaxCount = 1;
        Constants::listOfObjectiveMsg = {u"Still there?"_s};
        Constants::listOfObjectiveAudio = {u"null"_s};
        storeKeys({{u"F1"_s, u""_s}, {u"F4"_s, u"2"_s}});
        // Engines counted first, so only this case's speech is read below.
        const auto firstEngine = fx.speech.engines().size();
        begin();
        // The instructions are finished, then 10 s brings the reminder, which is finished too;
        // keyAfter counts from its end.
        if (c.reminder) {
            finishSpeech();
            fx.scheduler.advance(10000);
            finishSpeaking();
        }
        fx.scheduler.advance(c.keyAfter);
        fx.keyboard.tap(c.key);
        // A wrong key first; after its feedback F1 answers.
        if (c.key != f1Key) {
            throughFeedbackDialog();
            fx.keyboard.tap(f1Key);
        }
        finishSpeech(12);

        QStringList heard;
        for (auto engine = firstEngine; engine < fx.speech.engines().size(); ++engine)
            for (const QString& text : fx.speech.engines()[engine]->spokenTexts())
                heard << fx.speech.engines()[engine]->language() + u" "_s + text;
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
}  // namespace tavrinex
