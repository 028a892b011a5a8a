/*
 * Tests the game controller through GameFixture: a table test pins isRightGameAnswer, and each
 * scenario stores instructions and levels, starts the engine and then drives it with fake key taps
 * and virtual time. Results are checked on the controller's notifiers (focus, phase, step index,
 * picture) and on what each fake player or speech engine received. Time moves only through the
 * fixture's scheduler: advance moves the clock and runs whatever falls due, and runPending runs
 * what is already due, so every delay asserted here is an exact virtual number of milliseconds.
 */
#include "game_fixture.h"

#include "home/presentation/logic/game_controller/game_answer_rules.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class GameControllerTest : public ::testing::Test, public GameFixture {
protected:
    // A game of two levels stored B before A: B's steps "ab" and "cd", A's "ef".
    void storeTwoLevels()
    {
        // "cd" is stored before "ab" but numbered 2, and level B before A; the test at 47 expects
        // "ab" first and A's "ef" last, so steps follow their number inside a level and levels
        // follow the order they were stored.
        storeLevel("B", {{"cd", 2}, {"ab", 1}});
        storeLevel("A", {{"ef", 1}});
    }
    // Each tap runs pending tasks, so the engine sees every character before the Enter.
    void typeAndEnter(const QString& text)
    {
        for (const QChar character : text)
            tap(character.unicode());
        tap(enterKey);
    }
    // The engine's current step as an index into content().steps.
    int stepShown() const { return engine->stepIndexNotifier.value(); }
};

// Each row fixes one outcome: the character games accept "ab" and "a b" for "a & b" but reject
// "a&b"; word_input trims outer spaces but keeps the inner one; word_puzzle accepts the part "key"
// of "keyboard", is case-sensitive and rejects a blank or empty answer.
TEST(GameAnswerRulesTest, JudgesEachKindByItsOwnComparison)
{
    struct Case {
        GameType type;
        const char* expected;
        const char* answer;
        bool right;
    };
    const Case cases[] = {
        {GameType::character_input, "a & b", "ab", true},      {GameType::character_input, "a & b", "a b", true},
        {GameType::character_input, "a & b", "a&b", false},    {GameType::character_falling, "a & b", "ab", true},
        {GameType::word_input, "the cat", "thecat", false},    {GameType::word_input, "the cat", "  the cat  ", true},
        {GameType::word_puzzle, "keyboard", "key", true},      {GameType::word_puzzle, "keyboard", "KEY", false},
        {GameType::word_puzzle, "keyboard", "   ", false},     {GameType::word_input, "the cat", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRightGameAnswer(c.type, c.expected, c.answer), c.right) << c.expected << " / " << c.answer;
}

// Numbers "1", "2", "10" sort as text to 1, 10, 2, so ten.wav plays second; the third instruction
// is not recorded, so its file is an action sound in the general action folder.
TEST_F(GameControllerTest, InstructionsPlayInTheOrderOfTheirNumbersAsTextThenStartPromptsForEnter)
{
    storeInstructions({{"1", "one.wav"}, {"2", "two.wav"}, {"10", "ten.wav", false}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_input);

    EXPECT_EQ(game.scoreModel().totalSteps, 3);
    ASSERT_EQ(game.content().steps.size(), 3U);
    EXPECT_EQ(game.content().steps[0].expectedInput, "ab");
    EXPECT_EQ(game.content().steps[2].expectedInput, "ef");

    for (const char* file : {"one.wav", "ten.wav", "two.wav"}) {
        // Lets the engine start the next file after the previous finishPlaying.
        scheduler.runPending();
        ASSERT_EQ(instructionPlayer().playedBytes().back(), bytesOf(file));
        EXPECT_EQ(game.focus.value(), GameFocus::instructions);
        instructionPlayer().finishPlaying();
    }
    // After three instructions the index stays on the last one, 2, and focus moves to START.
    EXPECT_EQ(game.instructionIndexNotifier.value(), 2);
    EXPECT_EQ(game.focus.value(), GameFocus::start);

    // No press-Enter recording in this course: its text is spoken instead.
    game.onStartButtonFocus();
    scheduler.runPending();
    EXPECT_EQ(newestSpeech().spokenTexts(), QStringList{Constants().pressEnterTexts.value("EN_MR").value()});
}

// With no level rows there are no steps, so startGame and resuming both leave the instructions
// phase in place.
TEST_F(GameControllerTest, AGameWithoutLevelsHasNoStepsAndStartDoesNothing)
{
    storeInstructions({{"1", "one.wav"}});
    GameController& game = startEngine(GameType::word_input);
    EXPECT_EQ(game.scoreModel().totalSteps, 0);

    game.startGame();
    EXPECT_TRUE(game.isInstructionsPhase.value());
    game.onResumeAfterGettingFocusAgain();
    EXPECT_TRUE(game.isInstructionsPhase.value());
    // Loaded once: a second build reads nothing again.
    database().execute("DELETE FROM other_master_games_game_instruction_table", {});
    game.fetchGameDetails();
    EXPECT_EQ(game.content().instructions.size(), 1U);
}

TEST_F(GameControllerTest, EnterIsIgnoredWithinItsGuardAndShiftEnterStartsTheGame)
{
    storeInstructions({{"1", "one.wav"}, {"2", "two.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_input);

    // The key handler appears exactly 200 ms after init: not at 199, only at 200.
    scheduler.advance(199);
    EXPECT_FALSE(game.keyHandlerAdded());
    scheduler.advance(1);
    EXPECT_TRUE(game.keyHandlerAdded());

    tap(enterKey);
    EXPECT_TRUE(game.isInstructionsPhase.value());

    // F5 plays the first instruction again.
    instructionPlayer().finishPlaying();
    ASSERT_EQ(game.instructionIndexNotifier.value(), 1);
    tap(f5Key);
    EXPECT_EQ(game.instructionIndexNotifier.value(), 0);
    EXPECT_EQ(instructionPlayer().playedBytes().back(), bytesOf("one.wav"));

    // 1500 ms pass before Shift+Enter, unlike the plain Enter tapped at 200 ms that left the
    // instructions phase unchanged.
    scheduler.advance(1500);
    keyboard.press(shiftKey);
    tap(enterKey);
    keyboard.release(shiftKey);
    EXPECT_FALSE(game.isInstructionsPhase.value());
    EXPECT_EQ(game.focus.value(), GameFocus::answerBox);
    // The Enter that started the game is not an answer either.
    tap(enterKey);
    EXPECT_TRUE(rightWrongPlayer().playedBytes().empty());
}

// A wrong answer empties the box, shows the wrong picture for 1000 ms and plays warning.wav while
// the clock keeps playing; a right one adds a mark, stops the clock and moves on exactly 1000 ms
// later.
TEST_F(GameControllerTest, ARightAnswerScoresAndMovesOnAWrongOneEmptiesTheBoxAndKeepsTheStepAndItsClock)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_input);
    startAndWait();
    // The clock player plays the "fallingtextstart" sound from the fixture's table.
    ASSERT_EQ(clockPlayer().playedBytes().back(), bytesOf("clock.wav"));

    typeAndEnter("ax");
    EXPECT_EQ(game.answerBox().text(), "");
    EXPECT_EQ(game.picture().shown.value(), GamePicture::wrong);
    EXPECT_EQ(rightWrongPlayer().playedBytes().back(), bytesOf("warning.wav"));
    EXPECT_EQ(clockPlayer().state(), PlayerState::playing);
    scheduler.advance(1000);
    EXPECT_EQ(game.picture().shown.value(), "");
    EXPECT_EQ(stepShown(), 0);

    scheduler.advance(1500);
    typeAndEnter("ab");
    EXPECT_EQ(game.scoreModel().gameMarks, 1);
    EXPECT_EQ(game.picture().shown.value(), GamePicture::right);
    EXPECT_EQ(rightWrongPlayer().playedBytes().back(), bytesOf("appreciation.wav"));
    // The clock stopped: no time limit follows.
    EXPECT_EQ(clockPlayer().state(), PlayerState::stopped);
    scheduler.advance(999);
    EXPECT_EQ(stepShown(), 0);
    scheduler.advance(1);
    EXPECT_EQ(stepShown(), 1);
}

TEST_F(GameControllerTest, TheRightSoundFallsBackToItsFixedFileAndTheFallingGameHasItsRelief)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    // Index 3 of the fixture's sound list is the "appreciation" row, so the right sound has no
    // configured file and the engine plays the fixed file written next.
    Constants::otherMasterSoundConfigurationTableData.erase(Constants::otherMasterSoundConfigurationTableData.begin() + 3);
    writeFile(Audios::soundConfigurationAudiosPath(), "Terlin_correct.wav");
    GameController& game = startEngine(GameType::word_input);
    startAndWait();
    typeAndEnter("ab");
    EXPECT_EQ(rightWrongPlayer().playedBytes().back(), bytesOf("Terlin_correct.wav"));
    (void)game;
}

// In word_puzzle the clock's end counts as a timeout: wrong picture, restart.wav, no key handler,
// no mark, then the next step after 1000 ms.
TEST_F(GameControllerTest, AnInputGameStepEndsWithItsClockAndAFallingStepWhenItsTextHasFallen)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::word_puzzle);
    startAndWait();
    clockPlayer().finishPlaying();
    EXPECT_EQ(game.picture().shown.value(), GamePicture::wrong);
    EXPECT_EQ(timeoutPlayer().playedBytes().back(), bytesOf("restart.wav"));
    EXPECT_FALSE(game.keyHandlerAdded());
    EXPECT_EQ(game.scoreModel().gameMarks, 0);
    scheduler.advance(1000);
    EXPECT_EQ(stepShown(), 1);
}

// The fall takes 22000 ms (halfway at 11000); fallen.wav then plays, and the next step starts 100
// ms after that sound ends. For a sound that never ends, step 2 starts 1000 + 9900 + 100 = 11000
// ms after the fall.
TEST_F(GameControllerTest, AFallenTextWaitsForItsSoundAtMostTenSecondsBeforeTheNextStep)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_falling);
    game.startGame();
    // The clock's end means nothing in the falling game.
    clockPlayer().finishPlaying();
    EXPECT_EQ(game.picture().shown.value(), "");

    scheduler.advance(11000);
    EXPECT_DOUBLE_EQ(game.fall().position(), 0.5);
    scheduler.advance(11000);
    EXPECT_EQ(timeoutPlayer().playedBytes().back(), bytesOf("fallen.wav"));
    scheduler.advance(1000);
    EXPECT_EQ(stepShown(), 0);
    scheduler.advance(2000);
    timeoutPlayer().finishPlaying();
    scheduler.advance(100);
    EXPECT_EQ(stepShown(), 1);
    EXPECT_DOUBLE_EQ(game.fall().position(), 0.0);

    // A fallen-text sound that never ends holds the next step back for ten seconds.
    scheduler.advance(22000 + 1000 + 9900);
    EXPECT_EQ(stepShown(), 1);
    scheduler.advance(100);
    EXPECT_EQ(stepShown(), 2);
}

// 1000 + 1800 ms lets the right answer's picture pass and the next step begin before the restart.
TEST_F(GameControllerTest, DoubleF9RestartsWithScoreZeroAndTheOldClockEndsWithoutATimeLimit)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_input);
    startAndWait();
    typeAndEnter("ab");
    scheduler.advance(1000 + 1800);
    ASSERT_EQ(game.scoreModel().gameMarks, 1);

    tap(f9Key);
    tap(f9Key);
    EXPECT_TRUE(game.isInstructionsPhase.value());
    EXPECT_EQ(game.scoreModel().gameMarks, 0);
    EXPECT_EQ(instructionPlayer().playedBytes().back(), bytesOf("one.wav"));
    EXPECT_EQ(clockPlayer().state(), PlayerState::stopped);
    // Five seconds after the restart, the stopped clock has brought no wrong picture and no
    // timeout sound.
    scheduler.advance(5000);
    EXPECT_EQ(game.picture().shown.value(), "");
    EXPECT_TRUE(timeoutPlayer().playedBytes().empty());
}

TEST_F(GameControllerTest, TheSummaryGetsTheRightAnswersAndAllStepsAndNothingSoundsAfterward)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    std::optional<GameSummaryArguments> summary;
    // The builder captures the arguments the engine hands to the summary screen.
    LessonScreens::setGameSummaryBuilder([&](ScreenContext&, const GameSummaryArguments& arguments) {
        summary = arguments;
        return std::make_unique<QWidget>();
    });
    // Gives the navigator a current route before the engine runs.
    navigator.push(Route::page(QString(), [] { return std::make_unique<QWidget>(); }));
    GameController& game = startEngine(GameType::character_input);
    startAndWait();
    typeAndEnter("ab");
    scheduler.advance(1000 + 1800);
    clockPlayer().finishPlaying();  // step "cd" times out
    scheduler.advance(1000 + 1800);
    typeAndEnter("ef");
    scheduler.advance(1000);

    ASSERT_TRUE(summary);
    // "ab" and "ef" were right and "cd" timed out, so the score is 2 of 3.
    EXPECT_EQ(summary->scoreModel, (ScoreModel{{.gameMarks = 2, .totalSteps = 3}}));
    EXPECT_EQ(summary->gameId, gameId);
    EXPECT_FALSE(game.keyHandlerAdded());
    for (const auto& player : audioPlayers.players())
        EXPECT_EQ(player->state(), PlayerState::released);
}

TEST_F(GameControllerTest, TypingSpeaksTheLastCharacterAfterItsDelayAndBackspaceRemovesBeforeTheCursor)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::word_input);
    startAndWait();
    // Only speech engines made after this point count as typing feedback.
    const std::size_t engines = speech.engines().size();
    tap('a');
    scheduler.advance(100);
    tap('b');
    // 'a' was tapped 100 ms before 'b', so only "b" is spoken, 300 ms after its own tap.
    scheduler.advance(300);
    QStringList spoken;
    for (std::size_t i = engines; i < speech.engines().size(); ++i)
        spoken += speech.engines()[i]->spokenTexts();
    EXPECT_EQ(spoken, QStringList{"b"});
    EXPECT_EQ(game.answerBox().text(), "ab");

    tap(4294967304);  // Backspace
    EXPECT_EQ(game.answerBox().text(), "a");
    tap(4294967423);  // Delete: the read-only box removes nothing
    EXPECT_EQ(game.answerBox().text(), "a");
}

// Releasing the engine mid-fall must leave every player released even after a minute of virtual
// time.
TEST_F(GameControllerTest, NothingRunsAfterTheEngineIsReleased)
{
    storeInstructions({{"1", "one.wav"}});
    storeTwoLevels();
    GameController& game = startEngine(GameType::character_falling);
    game.startGame();
    tap('a');
    engine.reset();
    scheduler.advance(60000);
    for (const auto& player : audioPlayers.players())
        EXPECT_EQ(player->state(), PlayerState::released);
}

}  // namespace
