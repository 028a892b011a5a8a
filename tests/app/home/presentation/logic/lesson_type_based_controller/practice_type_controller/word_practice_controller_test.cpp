/*
 * Drives the word-practice controller through a fake keyboard, speech engine, dialog host and
 * virtual scheduler, then checks the text box, the speech, the dialogs and the global Constants it
 * leaves behind. Each test stores sub-tasks and starts the lesson. It then taps keys and advances
 * virtual time in fixed steps, so each key's handling and speech finish before the next key
 * arrives. Some tests change global Constants such as the help-attempt limit, the idle interval
 * and the idle messages. The attempt-limit test sets its limit after runTheLesson and before
 * start.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"

#include "support/acquaintance_lesson.h"
#include "support/event_loop_wait.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Raw key codes as the fake keyboard takes them; tests tap these for keys that have no printable
// character.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t homeKey = 4294968070;
constexpr std::uint64_t endKey = 4294968069;
constexpr std::uint64_t f1Key = 4294969345;

class WordPracticeTest : public testing::AcquaintanceLesson<WordPracticeController> {
protected:
    // Every test in this fixture runs in the EN course, which is chosen before any sub-task is
    // stored.
    WordPracticeTest() { fx.chooseCourse(u"EN"_s); }

    // The controller's current view state; tests read it only after start().
    const WordPracticeViewState& state() { return controller->viewState().value(); }
    TextBoxModel& box() { return controller->textBox(); }
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }

    // Each key typed and heard before the next.
    void type(const QString& keys)
    {
        // Each character is tapped by its UTF-16 code, then 200 ms of virtual time pass so its
        // echo and its speech run before the next tap.
        for (const QChar key : keys) {
            fx.keyboard.tap(key.unicode());
            fx.scheduler.advance(200);
        }
    }
    void press(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(200);
    }
    // Only 100 ms pass after Enter, which leaves the feedback dialog open for
    // throughFeedbackDialog or the test to handle.
    void answer()
    {
        fx.keyboard.tap(enterKey);
        fx.scheduler.advance(100);
    }
};

TEST_F(WordPracticeTest, TheTypedWordIsJudgedAndTheBoxEmptiedAfterAWrongOne)
{
    // The stored word has blanks around it, yet typing "cat" is judged right, so the comparison
    // ignores those blanks.
    storeSubTasks({u" cat "_s});
    start();
    type(u"cat"_s);
    EXPECT_EQ(box().text(), u"cat"_s);
    EXPECT_EQ(box().typedCharacters(), (QStringList{u"c"_s, u"a"_s, u"t"_s}));
    answer();
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    // The typed-character record is emptied after judgement while text() still holds the word, so
    // these are two separate records.
    EXPECT_TRUE(box().typedCharacters().isEmpty());
    // The word stays in view through the success text.
    EXPECT_EQ(box().text(), u"cat"_s);
}

TEST_F(WordPracticeTest, TooManyWrongAnswersAskForHelpAndThenFreeTheKeyboardWithAnEmptyBox)
{
    // Runs once with a limit of 3 and once with 1. Both tables are emptied and the session is
    // reset on each pass, so wrong attempts from the first pass don't carry into the second.
    for (const int limit : {3, 1}) {
        SCOPED_TRACE(limit);
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
        storeSubTasks({u"cat"_s});
        Constants::resetLessonSession();
        runTheLesson();
        // With a limit of 3, the first two wrong answers get ordinary right/wrong feedback and the
        // rest get the too-many-attempts dialog; with 1, every wrong answer gets it.
        Constants::humanHelpAttemptLimit = limit;
        start();
        std::vector<testing::LessonDialogKind> kinds;
        for (int attempt = 0; attempt < 4; ++attempt) {
            type(u"dog"_s);
            answer();
            // Polls in 10 ms steps, for at most 3 s of virtual time, until some dialog is on top.
            for (int step = 0; step < 300 && !fx.dialogs.topDialog(); ++step)
                fx.scheduler.advance(10);
            ASSERT_TRUE(fx.dialogs.topDialog());
            kinds.push_back(fx.dialogs.topDialog()->kind);
            if (kinds.back() == testing::LessonDialogKind::tooManyAttempts) {
                // Closed otherwise than by "Ok" or Escape: the keyboard is still freed.
                fx.dialogs.closeTopDialog(attempt % 2 == 0);
                // The keyboard stays blocked for 1000 ms after the help dialog closes: still
                // blocked at 999 ms, free at 1000 ms.
                EXPECT_TRUE(Constants::keyboardBlocked);
                fx.scheduler.advance(999);
                EXPECT_TRUE(Constants::keyboardBlocked);
                fx.scheduler.advance(1);
            } else {
                throughFeedbackDialog();
            }
            EXPECT_FALSE(Constants::keyboardBlocked);
            EXPECT_TRUE(box().text().isEmpty());
            EXPECT_TRUE(box().typedCharacters().isEmpty());
        }
        using K = testing::LessonDialogKind;
        // Worked: limit 3 gives rightWrong, rightWrong, tooManyAttempts, tooManyAttempts; limit 1
        // gives four tooManyAttempts.
        const std::vector<K> expected = limit == 3
                                            ? std::vector<K>{K::rightWrong, K::rightWrong, K::tooManyAttempts, K::tooManyAttempts}
                                            : std::vector<K>(4, K::tooManyAttempts);
        EXPECT_EQ(kinds, expected);
        // Releases the controller's audio before the next pass stores fresh tasks and starts
        // again.
        controller->disposeAudioObject();
    }
}

TEST_F(WordPracticeTest, TypedAndRemovedCharactersAreHeard)
{
    storeSubTasks({u"cat"_s});
    start();
    // Counts the speech heard so far, such as instructions, so only speech caused by the keys is
    // compared.
    const auto before = fx.spokenTexts().size();
    type(u"ab"_s);
    fx.keyboard.tap(backspaceKey);
    fx.scheduler.advance(200);
    EXPECT_EQ(box().text(), u"a"_s);
    // Typing "a" and "b" speaks each letter; the backspace that removes "b" speaks "b" again and
    // leaves "a".
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"a"_s, u"b"_s, u"b"_s}));
    // A removed character is spoken slowly at the normal pitch.
    EXPECT_EQ(fx.speech.engines().back()->rate(), 0.3);
    EXPECT_EQ(fx.speech.engines().back()->pitch(), 1.0);
}

TEST_F(WordPracticeTest, TypingGoesInWhereArrowsHomeAndEndLeaveTheCursorAndBackspaceFollowsIt)
{
    storeSubTasks({u"cat"_s});
    start();
    type(u"ab"_s);
    // Two Left presses move the cursor from 2 to 0, so "c" goes in at the front: the text becomes
    // "cab", the cursor sits at 1, and typedCharacters follows the text order.
    press(leftKey);
    press(leftKey);
    type(u"c"_s);
    EXPECT_EQ(box().typedCharacters(), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(box().text(), u"cab"_s);
    EXPECT_EQ(box().cursor(), 1);

    // Home and End say nothing; their key-up records where they left the cursor.
    const auto before = fx.spokenTexts().size();
    press(endKey);
    EXPECT_EQ(box().cursor(), 3);
    // With the cursor at the end, backspace removes the final "b" and speaks it.
    press(backspaceKey);
    EXPECT_EQ(box().text(), u"ca"_s);
    press(homeKey);
    EXPECT_EQ(box().cursor(), 0);
    // At cursor 0 backspace removes nothing and says nothing, so "b" is the only speech since Home
    // and End.
    press(backspaceKey);
    EXPECT_EQ(box().text(), u"ca"_s);
    EXPECT_EQ(box().typedCharacters(), (QStringList{u"c"_s, u"a"_s}));
    EXPECT_EQ(fx.spokenTexts().mid(before), QStringList{u"b"_s});
}

TEST_F(WordPracticeTest, ASilentTaskInstructionLeadsOnToTheSubTasksWhoseEndAloneStartsTheIdleTimer)
{
    // A 10 s idle interval and a single idle message, so the moment that message is first heard
    // can be checked.
    Constants::idleIntervalSeconds = 10;
    Constants::listOfObjectiveMsg = {u"Are you there"_s};
    // The task has no instruction text and its audio is named "Null"; its sub-task holds the only
    // spoken instruction.
    testing::StoredTask task{.instruction = QString(), .instructionAudio = u"Null"_s};
    task.subTasks.push_back({.expectedInput = u"cat"_s, .instruction = u"Type cat"_s});
    fx.storeTasks(u"S1"_s, {task});
    begin();
    // The task's empty text completes after the speech wait (350 ms); the sub-task's text is
    // spoken after its own.
    fx.scheduler.advance(399);
    EXPECT_FALSE(fx.spokenTexts().contains(u"Type cat"_s));
    fx.scheduler.advance(1);
    ASSERT_EQ(fx.spokenTexts(), QStringList{u"Type cat"_s});

    // Still speaking: no idle timer runs yet.
    fx.scheduler.advance(30'000);
    EXPECT_EQ(fx.spokenTexts(), QStringList{u"Type cat"_s});
    // The idle timer starts only when speech ends: 30 s of speaking brought no message, and after
    // finishSpeaking it arrives at 10 000 ms, not at 9 999 ms.
    fx.newestSpeech().finishSpeaking();
    fx.scheduler.advance(9'999);
    EXPECT_FALSE(fx.spokenTexts().contains(u"Are you there"_s));
    fx.scheduler.advance(1);
    EXPECT_TRUE(fx.spokenTexts().contains(u"Are you there"_s));
}

TEST_F(WordPracticeTest, LeavingTheHelpKeysReplaysTheLastTextAfterASecondAndGivesBackTheKeysAfterTwo)
{
    // Captures the help screen's exit callback so the test itself decides when the learner leaves
    // that screen.
    std::function<void()> leaveHelpKeys;
    LessonScreens::setHelpKeysScreenBuilder([&](ScreenContext&, std::function<void()> onExit) {
        leaveHelpKeys = std::move(onExit);
        return std::make_unique<QWidget>();
    });
    storeSubTasks({u"cat"_s});
    start();
    // F1 opens the help-keys screen through the builder replaced above.
    fx.keyboard.tap(f1Key);
    ASSERT_TRUE(leaveHelpKeys);
    const auto before = fx.spokenTexts().size();

    // After leaving, the replay comes at 1050 ms, not 1049. The keys come back at 2000 ms: a tap
    // at 1949 ms is dropped and a tap at 2000 ms goes into the box.
    leaveHelpKeys();
    fx.scheduler.advance(1049);
    EXPECT_EQ(fx.spokenTexts().size(), before);
    // Nothing was played from a file, so the last text spoken is said again.
    fx.scheduler.advance(1);
    EXPECT_EQ(fx.spokenTexts().mid(before), QStringList{u"Press it"_s});
    fx.scheduler.advance(899);
    fx.keyboard.tap('c');
    EXPECT_TRUE(box().text().isEmpty());
    fx.scheduler.advance(51);
    fx.keyboard.tap('c');
    EXPECT_EQ(box().text(), u"c"_s);
    // Clears the builder so later tests don't reach this test's capturing lambda.
    LessonScreens::setHelpKeysScreenBuilder({});
}

TEST_F(WordPracticeTest, TheEndOfASubLessonSavesItWithoutScoresAndOpensTheNextOnesWelcome)
{
    std::vector<bool> welcomeScreens;
    // Records the isLessonStart flag of each welcome screen that is built.
    LessonScreens::setWelcomeScreenBuilder([&](ScreenContext&, bool isLessonStart) {
        welcomeScreens.push_back(isLessonStart);
        return std::make_unique<QWidget>();
    });
    // Two sub-lessons, so finishing S1 leads on to S2's welcome screen.
    fx.runSubLessons({u"S1"_s, u"S2"_s});
    storeSubTasks({u"cat"_s});
    start();
    type(u"cat"_s);
    answer();
    throughFeedbackDialog();
    finishSpeech();
    ASSERT_TRUE(testing::waitUntil([&] { return !welcomeScreens.empty(); }));
    // Exactly one welcome screen opens, not as a lesson start, and the sub-lesson index moves to
    // 1, the second sub-lesson.
    EXPECT_EQ(welcomeScreens, std::vector<bool>{false});
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    // A single progress row is saved for S1, with the completion flag, speed, accuracy and score
    // all 0.
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].sublesson_id, u"S1"_s);
    EXPECT_EQ(rows[0].lesson_completed, 0);
    EXPECT_EQ(rows[0].speed, 0);
    EXPECT_EQ(rows[0].accuracy, 0);
    EXPECT_EQ(rows[0].score, 0);
    LessonScreens::setWelcomeScreenBuilder({});
}

TEST_F(WordPracticeTest, LeftSaysTheCharacterAfterTheCursorAndBeepsOnceAtTheStartAgain)
{
    storeSubTasks({u"cat"_s});
    start();
    type(u"ab"_s);
    const auto before = fx.spokenTexts().size();
    // From cursor 2, the first Left speaks "b" and the second speaks "a". The third, already at
    // the start, speaks nothing and plays the beep instead.
    for (int press = 0; press < 3; ++press) {
        fx.keyboard.tap(leftKey);
        fx.scheduler.advance(200);
    }
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"b"_s, u"a"_s}));
    // 100 ms more so the beep starts, then any player that played the beep asset passes the check.
    fx.scheduler.advance(100);
    const auto beep = fx.audioPlayers.players();
    bool beeped = false;
    for (const auto& player : beep)
        beeped = beeped || player->playedAssets().contains(u"sound/beep.mp3"_s);
    EXPECT_TRUE(beeped);
}

TEST_F(WordPracticeTest, F7SpellsTheExpectedWordAndThenEachOfItsCharacters)
{
    storeSubTasks({u" cat "_s});
    start();
    const auto before = fx.spokenTexts().size();
    // The same raw code as f7Key in the with-steps test. The stored " cat " is spelled as "cat"
    // and then c, a, t, without the blanks.
    fx.keyboard.tap(4294969351);
    finishSpeech();
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"cat"_s, u"c"_s, u"a"_s, u"t"_s}));
    // F7 is never an answer.
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(WordPracticeTest, EnterWithNothingLoadedLeavesTheKeyboardFree)
{
    // A sub-lesson with no stored tasks, so the state reports loadedOk as false.
    fx.runSubLessons({u"S-without-tasks"_s});
    start();
    ASSERT_FALSE(state().loadedOk);
    // Enter must still leave the keyboard unblocked and no evaluation marked as running.
    answer();
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
}

TEST_F(WordPracticeTest, ACharacterTypedDuringASpokenSuccessStillLetsTheNextSubTaskStartOnce)
{
    // Two sub-tasks; only the first has a success text, which is spoken because no recording is
    // stored for it.
    testing::StoredTask task{.instruction = u"Type the words"_s};
    task.subTasks.push_back({.expectedInput = u"a"_s, .instruction = u"First word"_s, .infoSuccess = u"Well done"_s});
    task.subTasks.push_back({.expectedInput = u"b"_s, .instruction = u"Second word"_s});
    fx.storeTasks(u"S1"_s, {task});
    start();
    type(u"a"_s);
    answer();
    throughFeedbackDialog();
    // The success text is being spoken; a letter without a recording overtakes it.
    fx.scheduler.advance(60);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    ASSERT_EQ(fx.newestSpeech().spokenTexts(), QStringList{u"Well done"_s});
    // Key-down and key-up are split by finishSpeech, so they land at different points of the
    // success speech; the next sub-task must still start, and its instruction must be spoken only
    // once.
    fx.keyboard.press('x');
    finishSpeech();
    fx.keyboard.release('x');
    finishSpeech();
    ASSERT_TRUE(state().subTask);
    EXPECT_EQ(state().subTask->expectedInput, u"b"_s);
    EXPECT_EQ(fx.spokenTexts().count(u"Second word"_s), 1);
}

}  // namespace
}  // namespace tavrinex
