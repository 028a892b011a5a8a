/*
 * Exercises the character practice controller through PracticeLesson, covering the position hint
 * after a configured wrong attempt and its spoken fallbacks. It also checks that leaving the
 * lesson cancels the hint, covers the reinforcement runs of a task, and shows how feedback and
 * dialogs behave when a recording cannot be read. makeController builds the controller from the
 * fixture's lesson, reinforcement and position settings, so fields such as positionAttempt, ka or
 * finalText must be set before start(). Time moves only through fx.scheduler, and each sound or
 * utterance ends only when the test finishes it.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_practice_controller.h"

#include "practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

// Unlike the other practices, this controller also takes position settings, built by position()
// from positionAttempt and the character row when the controller is made.
template <>
std::unique_ptr<CharacterPracticeController> testing::PracticeLesson<CharacterPracticeController>::makeController()
{
    return std::make_unique<CharacterPracticeController>(fx.services, fx.context, settings(), reinforcement(), position());
}

namespace {

// The fixture's reader returns folder plus name as the bytes, so this is what a player holds for
// ka.positionAudio in folder P/.
const QString positionAudio = u"P/k-position.mp3"_s;

class CharacterPracticeTest : public testing::PracticeLesson<CharacterPracticeController> {
protected:
    // A wrong key whose 2 s warning recording is heard; true when the position recording
    // starts exactly 4 s after the dialog closed (7 s after the judgement), never before.
    bool wrongKeyEarnsPositionAudio()
    {
        const int before = plays(positionAudio);
        answer(testing::letterA);
        // The dialog comes 1000 ms after the judgement; the next 2000 ms cover the warning
        // recording, after which wrong.mp3 is ended and the dialog closes.
        fx.scheduler.advance(1000);
        fx.scheduler.advance(2000);
        finish(u"M/wrong.mp3"_s);
        EXPECT_FALSE(fx.dialogs.topDialog());
        fx.scheduler.advance(3999);
        EXPECT_EQ(plays(positionAudio), before);
        fx.scheduler.advance(1);
        const bool played = plays(positionAudio) > before;
        if (played)
            finish(positionAudio);
        return played;
    }

    void answerRight()
    {
        answer(testing::letterK);
        hearEverything();
    }
};

TEST_F(CharacterPracticeTest, PositionAudioFollowsOnlyTheConfiguredWrongAttempt)
{
    // Each row pairs positionAttempt with the outcome of wrong keys one to four: 2 hints only on
    // the second, while 0 and 5 never hint within them.
    const std::pair<int, std::vector<bool>> table[] = {
        {2, {false, true, false, false}},
        {0, {false, false, false, false}},
        {5, {false, false, false, false}},
    };
    for (const auto& [attempt, expected] : table) {
        SCOPED_TRACE(attempt);
        // Set before start(), because position() reads it when makeController builds the
        // controller.
        positionAttempt = attempt;
        storeTask({u"k"_s});
        start();
        for (std::size_t wrong = 0; wrong < expected.size(); ++wrong)
            EXPECT_EQ(wrongKeyEarnsPositionAudio(), expected[wrong]) << "wrong key " << wrong + 1;

        // The fifth brings the too-many-attempts dialog, and no position.
        const int before = plays(positionAudio);
        // Five matches the humanHelpAttemptLimit the fixture sets.
        answer(testing::letterA);
        fx.scheduler.advance(1000);
        ASSERT_TRUE(fx.dialogs.topDialog());
        EXPECT_EQ(fx.dialogs.topDialog()->kind, testing::LessonDialogKind::tooManyAttempts);
        fx.dialogs.closeTopDialog(true);
        fx.scheduler.advance(10000);
        EXPECT_EQ(plays(positionAudio), before);

        // The next row builds a new controller over freshly stored tasks, so the old one and its
        // tasks go first.
        controller.reset();
        clearTasks();
    }
}

TEST_F(CharacterPracticeTest, CountingStartsAgainAfterARightAnswer)
{
    // With the default positionAttempt 2, the first wrong key is silent and the right answer
    // resets the count to 0, so the hint needs two more wrong keys. The second sub-task keeps the
    // task open after the right answer.
    storeTask({u"k"_s, u"k"_s});
    start();
    EXPECT_FALSE(wrongKeyEarnsPositionAudio());
    answerRight();
    ASSERT_EQ(controller->wrongAttemptCount(), 0);
    EXPECT_FALSE(wrongKeyEarnsPositionAudio());
    EXPECT_TRUE(wrongKeyEarnsPositionAudio());
}

// Without a position recording the hint is spoken: the row's position, else its character,
// else the key's label; nothing restarts the idle timer until the next key.
TEST_F(CharacterPracticeTest, SpokenPositionFallsBackToTheCharacterThenTheLabel)
{
    struct Case {
        QString position;
        QString translated;
        bool row;
        QString spoken;
    };
    // positionAudio is "null" in every row, which the reader refuses, so the hint is spoken. In
    // row three the "null" position counts as absent and the character is empty, so the key's
    // label k is said, as it is in the row with no character row at all.
    const Case table[] = {
        {u"Middle row, right hand"_s, u"क"_s, true, u"Middle row, right hand"_s},
        {QString(), u"क"_s, true, u"क"_s},
        {u"null"_s, QString(), true, u"k"_s},
        {u"Middle row"_s, u"क"_s, false, u"k"_s},
    };
    positionAttempt = 1;
    for (const Case& c : table) {
        SCOPED_TRACE(c.spoken.toStdString());
        ka.position = c.position;
        ka.translatedCharacter = c.translated;
        ka.positionAudio = u"null"_s;
        withoutRow = !c.row;
        storeTask({u"k"_s});
        start();
        answer(testing::letterA);
        fx.scheduler.advance(1000);
        finish(u"M/wrong.mp3"_s);
        // The 4 s delay plus the 50 ms speech wait of the settings.
        fx.scheduler.advance(4000 + 50);
        ASSERT_TRUE(fx.newestSpeech().isSpeaking());
        EXPECT_EQ(fx.newestSpeech().spokenTexts().back(), c.spoken);
        fx.newestSpeech().finishSpeaking();
        // 60 s is twice the 30 s idle timeout, yet idle.mp3 never plays.
        fx.scheduler.advance(60000);
        EXPECT_EQ(plays(u"M/idle.mp3"_s), 0);

        controller.reset();
        clearTasks();
    }
}

TEST_F(CharacterPracticeTest, LeavingTheLessonCancelsThePendingPositionAndItsSpeech)
{
    positionAttempt = 1;
    ka.positionAudio = u"null"_s;
    storeTask({u"k"_s});
    start();
    answer(testing::letterA);
    fx.scheduler.advance(1000);
    finish(u"M/wrong.mp3"_s);
    // Disposed after the warning recording but before the 4 s delay runs out.
    controller->disposeAudioObject();
    const auto spoken = fx.spokenTexts();
    fx.scheduler.advance(10000);
    EXPECT_EQ(fx.spokenTexts(), spoken);
    EXPECT_EQ(plays(positionAudio), 0);

    // Once speaking, the hint is silenced by the leaving too.
    controller.reset();
    // The task is still stored, so start() reruns it with a new controller.
    start();
    answer(testing::letterA);
    fx.scheduler.advance(1000);
    finish(u"M/wrong.mp3"_s);
    fx.scheduler.advance(4050);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    controller->disposeAudioObject();
    EXPECT_FALSE(fx.newestSpeech().isSpeaking());
}

TEST_F(CharacterPracticeTest, ReinforcedTaskRunsAgainOpeningWithItsMessagesThenTheSubLessonEnds)
{
    // With the default two repetitions the task runs three times before the sub-lesson ends and
    // the welcome screen is built.
    storeTask({u"k"_s}, true);
    start();
    answerRight();
    // The second run: the opening message's recording, the task's instruction no longer shown.
    ASSERT_EQ(controller->reinforcementRepeatCount(), 1);
    EXPECT_EQ(plays(u"R/open.mp3"_s), 1);
    EXPECT_EQ(state().task, std::nullopt);
    // shown holds every view state published since start(); the repetition's opening is the one
    // flagged to show the reinforcement text.
    const auto opening = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.extra.showReinforcementText; });
    ASSERT_NE(opening, shown.end());
    EXPECT_EQ(opening->extra.reinforcementText, u"Once more"_s);
    EXPECT_EQ(opening->task, std::nullopt);
    EXPECT_EQ(opening->subTask->expectedInput, u"k"_s);
    EXPECT_TRUE(fx.spokenTexts().endsWith(u"Press k"_s));
    EXPECT_FALSE(Constants::keyboardBlocked);

    // The third and last run opens with the final message, which has no recording: spoken.
    answerRight();
    ASSERT_EQ(controller->reinforcementRepeatCount(), 2);
    EXPECT_TRUE(fx.spokenTexts().contains(u"Last time"_s));
    EXPECT_TRUE(fx.spokenTexts().endsWith(u"Press k"_s));
    EXPECT_EQ(welcomeScreens, 0);

    answerRight();
    // open.mp3 still played once: only the first repetition opens with it.
    EXPECT_EQ(plays(u"R/open.mp3"_s), 1);
    EXPECT_EQ(welcomeScreens, 1);
}

TEST_F(CharacterPracticeTest, NextTaskFollowsTheUsedUpRepetitionsWithItsInstructionAndCountsAfresh)
{
    // With one repetition the only repeat run is also the last, so it opens with the final
    // message.
    repetitions = 1;
    fx.storeTasks(u"S1"_s, {{.instruction = u"First task"_s,
                            .subTasks = {{.expectedInput = u"k"_s, .instruction = u"Press k"_s}},
                            .reinforcementApplicable = true},
                           {.instruction = u"Second task"_s,
                            .subTasks = {{.expectedInput = u"k"_s, .instruction = u"Press k again"_s}}}});
    start();
    answerRight();
    // With one repetition, it opens with a final message.
    ASSERT_EQ(controller->reinforcementRepeatCount(), 1);
    EXPECT_TRUE(fx.spokenTexts().contains(u"Last time"_s));
    answerRight();
    EXPECT_EQ(controller->reinforcementRepeatCount(), 0);
    EXPECT_EQ(state().task->instruction, u"Second task"_s);
    EXPECT_FALSE(state().extra.showReinforcementText);
    EXPECT_TRUE(fx.spokenTexts().contains(u"Second task"_s));
}

TEST_F(CharacterPracticeTest, NoRepetitionWithoutFinalMessages)
{
    // With no final message the task is not repeated, and its one right answer ends the
    // sub-lesson.
    finalText.clear();
    storeTask({u"k"_s}, true);
    start();
    answerRight();
    EXPECT_EQ(controller->reinforcementRepeatCount(), 0);
    EXPECT_EQ(welcomeScreens, 1);
}

TEST_F(CharacterPracticeTest, KeyDuringTheRecordedOpeningStopsItAndF3PlaysTheSubTaskInstruction)
{
    storeTask({u"k"_s}, true);
    start();
    answer(testing::letterK);
    // Up to 100 steps of 100 ms, ending every other sound and utterance, until the opening
    // recording is playing.
    for (int step = 0; step < 100 && !playing(u"R/open.mp3"_s); ++step) {
        fx.scheduler.advance(100);
        finishSpeaking();
        for (const auto& player : std::vector(fx.audioPlayers.players()))
            if (player->state() == PlayerState::playing && player->playedBytes().back() != "R/open.mp3")
                player->finishPlaying();
    }
    testing::FakeAudioPlayer* opening = playing(u"R/open.mp3"_s);
    ASSERT_NE(opening, nullptr);
    const qsizetype spokenBefore = fx.spokenTexts().size();

    // A key during the opening stops its recording, and "Press k" is not spoken after it.
    fx.keyboard.tap(testing::letterA);
    fx.scheduler.runPending();
    EXPECT_EQ(opening->state(), PlayerState::stopped);
    hearEverything();
    EXPECT_FALSE(fx.spokenTexts().mid(spokenBefore).contains(u"Press k"_s));

    // During a repetition F3 plays only the sub-task's instruction.
    fx.keyboard.tap(4294969347);
    fx.scheduler.advance(400);
    EXPECT_EQ(fx.spokenTexts().back(), u"Press k"_s);
    EXPECT_FALSE(fx.spokenTexts().mid(spokenBefore).contains(u"Type the letters"_s));
}

TEST_F(CharacterPracticeTest, MissingFeedbackRecordingClosesTheDialogAsItsSpeechStarts)
{
    // The reader refuses missing.mp3, so the right answer's feedback has no recording and is
    // spoken instead.
    rightAudio = u"missing.mp3"_s;
    storeTask({u"k"_s, u"k"_s});
    start();
    answer(testing::letterK);
    fx.scheduler.advance(1000);
    fx.scheduler.runPending();
    // One dialog request a second after the key, already closed; the feedback speech starts after
    // the 50 ms speech wait.
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_FALSE(dialogs().back().isOpen);
    fx.scheduler.advance(50);
    EXPECT_TRUE(fx.newestSpeech().isSpeaking());
}

// Its row has no name and no recording: nothing is said, and the right dialog still comes.
TEST_F(CharacterPracticeTest, RightKeyWithoutANameOrRecordingReachesItsDialog)
{
    ka.translatedCharacter = QString();
    ka.translatedAudio = u"null"_s;
    storeTask({u"k"_s, u"k"_s});
    start();
    const auto spoken = fx.spokenTexts();
    answer(testing::letterK);
    // The silent name ends after the speech wait; the dialog a second later.
    fx.scheduler.advance(1049);
    EXPECT_EQ(dialogs().size(), 0U);
    fx.scheduler.advance(1);
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    EXPECT_EQ(fx.spokenTexts(), spoken);
}

}  // namespace
}  // namespace tavrinex
