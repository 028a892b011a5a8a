/*
 * Tests how a running lesson treats keys: the wrong-attempt limit and its dialog, help keys that
 * pause and resume it, keys that cut speech, keys pressed close together, keys before start and
 * after dispose, and the double-F4 and double-F10 exits. Each test drives the lesson through the
 * LessonTest helpers and the fixture fx, whose scheduler is moved by hand so waits can be checked
 * to the millisecond. The constructor stacks a list screen under the lesson screen and stores one
 * sub-lesson, so leaving the lesson shows up as a change of top screen. Shared Constants such as
 * keyboardBlocked and humanHelpAttemptLimit are read and set directly between steps.
 */
#include "test_lesson.h"

#include "core/util/keys/named_keys.h"

namespace tavrinex {
namespace {

using namespace testing;

// A sub-lesson of one task whose two sub-tasks expect Enter, with the lesson list below it.
class LessonKeysTest : public LessonTest {
protected:
    LessonKeysTest()
    {
        // The lesson list goes in first, under the lesson, so a lesson that leaves has a named
        // screen to land on.
        fx.navigator.push(Route::page(lessonListRouteName, [] { return named("list"); }));
        fx.navigator.push(Route::page(QString(), [] { return named("lesson"); }));
        fx.runSubLessons({"S1"});
        // One task with two sub-tasks that both expect Enter: the first has an instruction
        // recording, a success text and a success recording, and the second only the instruction
        // "Again", which shows that the lesson has moved on.
        fx.storeTasks("S1", {{"Task", "task.mp3", {{"Enter", "Press Enter", "enter.mp3", "Good", "good.mp3"}, {"Enter", "Again"}}}});
    }
    // Builds a bare widget known only by its object name, so screen checks compare names.
    static std::unique_ptr<QWidget> named(const QString& name)
    {
        auto widget = std::make_unique<QWidget>();
        widget->setObjectName(name);
        return widget;
    }
    // Reads the object name of whatever widget the navigator has on top.
    QString topScreen() const { return fx.navigator.topWidget()->objectName(); }
    // Counts every dialog request of one kind made so far, closed ones included, since requests()
    // keeps them all; each match adds the bool as 1.
    int dialogsOf(LessonDialogKind kind) const
    {
        int count = 0;
        for (const auto& request : fx.dialogs.requests())
            count += request.kind == kind;
        return count;
    }
    // Right up to the success recording of the first sub-task.
    void answerRightUpToTheSuccessRecording()
    {
        answer(enterKey);
        // After 50 ms the spoken name of Enter is under way, and finishing it lets the right
        // dialog open.
        fx.scheduler.advance(50);
        fx.newestSpeech().finishSpeaking();
        hearFeedback();
        fx.scheduler.runPending();
        ASSERT_EQ(readFiles.constLast(), "I\\good.mp3");
        ASSERT_EQ(player(LessonPlayer::infoSuccess).state(), PlayerState::playing);
    }
};

TEST_F(LessonKeysTest, WrongAnswersUpToTheLimitThenTheTooManyAttemptsDialogFreesTheKeysASecondAfterEscape)
{
    // A limit of 3: the first two wrong answers get the ordinary right/wrong dialog and the third
    // gets the too-many-attempts dialog.
    Constants::humanHelpAttemptLimit = 3;
    start();
    hearInstructions();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Apart enough not to be a double press.
        fx.scheduler.advance(1500);
        answer(letterA);
        openFeedback();
        ASSERT_EQ(fx.dialogs.topDialog()->kind, LessonDialogKind::rightWrong);
        EXPECT_EQ(fx.dialogs.topDialog()->isRightAnswer, false);
        endFeedback();
        // After each ordinary wrong-answer dialog has ended, the keys are free again.
        EXPECT_FALSE(Constants::keyboardBlocked);
    }
    fx.scheduler.advance(1500);
    answer(letterA);
    ASSERT_EQ(fx.dialogs.topDialog()->kind, LessonDialogKind::tooManyAttempts);
    // Only the first two wrong answers got a right/wrong dialog; the third went straight to the
    // limit dialog.
    EXPECT_EQ(dialogsOf(LessonDialogKind::rightWrong), 2);

    // Escape's key-up closes the dialog and reaches the lesson too, which does not judge it.
    fx.keyboard.tap(escapeKey);
    fx.dialogs.closeTopDialog(true);
    // At 999 ms after the close the keys are still blocked and Escape has added no fourth attempt;
    // one more millisecond frees them, so the block lasts exactly one second.
    fx.scheduler.advance(999);
    EXPECT_TRUE(Constants::keyboardBlocked);
    EXPECT_EQ(lesson->wrongAttemptCount(), 3);
    fx.scheduler.advance(1);
    EXPECT_FALSE(Constants::keyboardBlocked);

    // The count stays until a right answer: a fourth wrong key brings the dialog again.
    fx.scheduler.advance(1500);
    answer(letterA);
    // Even a wrong answer after the block brings the limit dialog back, because the count is not
    // reset.
    EXPECT_EQ(fx.dialogs.topDialog()->kind, LessonDialogKind::tooManyAttempts);
}

TEST_F(LessonKeysTest, HelpKeysSilenceTheLessonAndOnTheWayBackTheInstructionAndTheKeysReturnInTurn)
{
    start();
    hearInstructions();
    // F1 opens help: the lesson goes quiet and drops its key handler, and leaveHelpKeys is set as
    // the way back.
    fx.keyboard.tap(f1Key);
    ASSERT_TRUE(leaveHelpKeys);
    EXPECT_FALSE(handlerAdded);
    readFiles.clear();

    // The moment help is left, from which the two one-second steps back are measured.
    const auto left = fx.scheduler.now();
    leaveHelpKeys();
    fx.scheduler.advance(999);
    EXPECT_TRUE(readFiles.isEmpty());
    fx.scheduler.advance(1);
    // Exactly one second after leaving help, only the sub-task instruction replays from the S
    // folder, not the task instruction.
    EXPECT_EQ(readFiles, QStringList{"S\\enter.mp3"});
    // This letter comes while the handler is still away, so it must not be judged.
    fx.keyboard.tap(letterA);
    fx.scheduler.advance(999);
    // 1999 ms after leaving help the handler is still missing; it comes back at the full two
    // seconds.
    EXPECT_EQ(fx.scheduler.now() - left, 1999);
    EXPECT_FALSE(handlerAdded);
    fx.scheduler.advance(1);
    EXPECT_TRUE(handlerAdded);
    answer(letterA);
    // One wrong attempt, not two, so the letter tapped before the handler came back was dropped.
    EXPECT_EQ(lesson->wrongAttemptCount(), 1);
}

TEST_F(LessonKeysTest, AKeyCuttingTheSpokenNameOfARightKeyStillBringsTheDialogAndTheNextStep)
{
    start();
    hearInstructions();
    answer(enterKey);
    fx.scheduler.advance(50);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    // The letter comes while the name of Enter is still being spoken, and it cuts that speech
    // short.
    fx.keyboard.tap(letterA);
    openFeedback();
    ASSERT_TRUE(fx.dialogs.topDialog());
    EXPECT_EQ(fx.dialogs.topDialog()->isRightAnswer, true);
    // That key is not an answer of its own.
    EXPECT_EQ(lesson->wrongAttemptCount(), 0);
    endFeedback();
    hearSuccess();
    // The second sub-task is now shown, so the right answer moved the lesson on.
    EXPECT_EQ(shown.back().subTask->instruction, "Again");
}

TEST_F(LessonKeysTest, TwoKeysWithinOneWaitAreJudgedOnceAsTheLater)
{
    start();
    hearInstructions();
    fx.keyboard.tap(letterA);
    fx.scheduler.advance(50);
    // Enter comes 50 ms after the letter, inside the same wait, so only Enter should be judged.
    fx.keyboard.tap(enterKey);
    fx.scheduler.advance(200);
    // 250 ms after the letter neither answer has been judged: no wrong attempt for it and no
    // dialog yet.
    EXPECT_EQ(lesson->wrongAttemptCount(), 0);
    EXPECT_EQ(fx.dialogs.requests().size(), 0u);
    fx.scheduler.advance(50);
    fx.newestSpeech().finishSpeaking();
    openFeedback();
    // Only one dialog, the one for Enter, opens once its name has been spoken.
    EXPECT_EQ(fx.dialogs.requests().size(), 1u);
}

TEST_F(LessonKeysTest, KeysBeforeTheLoadAndAfterDisposeAreHarmlessAndNothingSoundsAfterDispose)
{
    lesson = std::make_unique<TestLesson>(fx.services, fx.context, LessonTypePolicy{}, settings());
    // Before init the players are there already.
    for (const auto key : {letterA, f1Key, enterKey})
        lesson->onKeyPressedByUser({.type = KeyEvent::Type::Up, .logicalKey = key});
    fx.scheduler.advance(200);
    // A lesson that was built but never started is destroyed after those keys; the test reaches
    // the next steps only if this goes smoothly.
    lesson.reset();

    start();
    fx.scheduler.advance(300);
    fx.keyboard.tap(enterKey);
    // Disposed right after a right answer, before anything that answer leads to has run.
    lesson->disposeAudioObject();
    // Counts of files read, speech engines made and dialogs asked for at dispose; a minute later
    // none of them may have grown.
    const auto played = readFiles.size();
    const auto engines = fx.speech.engines().size();
    const auto dialogs = fx.dialogs.requests().size();
    fx.keyboard.tap(letterA);
    fx.scheduler.advance(60'000);
    EXPECT_EQ(readFiles.size(), played);
    EXPECT_EQ(fx.speech.engines().size(), engines);
    EXPECT_EQ(fx.dialogs.requests().size(), dialogs);
    // Every player the fixture made in this test, the first lesson's included, ends up released.
    for (const auto& player : fx.audioPlayers.players())
        EXPECT_EQ(player->state(), PlayerState::released);
}

TEST_F(LessonKeysTest, AfterAFailedLoadTheDoubleF4LeavesForTheLessonList)
{
    // A sub-lesson with no stored tasks, so the load fails.
    fx.runSubLessons({"S-without-tasks"});
    start();
    ASSERT_FALSE(shown.back().loadedOk);
    fx.keyboard.tap(f4Key);
    fx.scheduler.advance(300);
    // Two F4 taps 300 ms apart make a double press, and it still works on the failed screen.
    fx.keyboard.tap(f4Key);
    EXPECT_EQ(topScreen(), "list");
    // Leaving also takes away the lesson's key handler.
    EXPECT_FALSE(handlerAdded);
}

TEST_F(LessonKeysTest, AListOpenedByADoubleF10DuringASuccessStepLetsThatStepRunOnTheWayBack)
{
    // The game-and-test list builder is swapped for one that returns a screen named "games"; it is
    // set back to empty at the end so later tests do not get it.
    LessonScreens::setGameAndTestTypeLessonListBuilder([](ScreenContext&, LessonListCategory) { return named("games"); });
    start();
    hearInstructions();
    answerRightUpToTheSuccessRecording();
    // The success step blocks the keyboard, yet the double F10 must still get through.
    ASSERT_TRUE(Constants::keyboardBlocked);
    fx.keyboard.tap(f10Key);
    fx.scheduler.advance(300);
    fx.keyboard.tap(f10Key);
    ASSERT_EQ(topScreen(), "games");
    EXPECT_FALSE(handlerAdded);
    // The success recording was silenced with the lesson; nothing moves while the list is open.
    fx.scheduler.advance(10'000);
    // Still the first sub-task: the success step that leads on never ended while the list was
    // open.
    EXPECT_EQ(shown.back().subTask->instruction, "Press Enter");

    // Popping the list with the exitfromgtlist result returns to the lesson; a second later its
    // keys are back and the interrupted success step has run through to the second sub-task.
    fx.navigator.pop(QStringLiteral("exitfromgtlist"));
    fx.scheduler.advance(1000);
    EXPECT_TRUE(handlerAdded);
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_EQ(shown.back().subTask->instruction, "Again");
    LessonScreens::setGameAndTestTypeLessonListBuilder({});
}

}  // namespace
}  // namespace tavrinex
