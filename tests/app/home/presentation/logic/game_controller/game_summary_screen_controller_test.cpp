/*
 * Tests GameSummaryScreenController over two routes, the lesson list and the summary, with a grade
 * set by thresholds of 30 and 70 and only the good grade's files written. startSummary creates the
 * controller for a word_puzzle game, then calls loadSummary and playAudios as the screen does; the
 * tests follow the chain grade speech, side sound, encouragement, then the keys that repeat sounds
 * or navigate. The game page builder is replaced so a replay is recorded as a GameSetup instead of
 * opening a real game.
 */
#include "game_fixture.h"

#include "core/util/keys/named_keys.h"
#include "home/presentation/logic/game_controller/game_summary_screen_controller.h"
#include "support/log_capture.h"

#include <QLabel>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Named keys are stored as text; the fake keyboard takes their numeric value.
std::uint64_t key(QLatin1StringView identity) { return QString(identity).toULongLong(); }

// Joins every captured log line so a message is found wherever it was logged.
bool logged(const LogCapture& log, const char* text) { return log.allLines().join(u'\n').contains(QString::fromLatin1(text)); }

// A summary over the lesson list on the fixture's navigator, its grade's sounds as real files.
class GameSummaryControllerTest : public ::testing::Test, public GameFixture {
protected:
    GameSummaryControllerTest()
    {
        // With 10 steps, 7 marks (70) is graded good and 2 or 3 marks (20 or 30) bad.
        Constants::badScoreThreshold = 30;
        Constants::goodScoreThreshold = 70;
        Constants::listOfSoundPlayedAfterGoodAttemptLesson = {"good.wav"};
        Constants::listOfEncouragementMsgOfGoodScore = {"Well done"};
        Constants::listOfEncouragementAudioOfGoodScore = {"well_done.wav"};
        Constants::listOfSoundPlayedAfterPoorAttemptLesson = {"poor.wav"};
        Constants::listOfEncouragementMsgOfLowScore = {"Try again"};
        Constants::listOfEncouragementAudioOfLowScore = {"try_again.wav"};
        // Only the good grade's side sound and encouragement exist, so a bad grade meets missing
        // files.
        writeFile(Audios::soundConfigurationAudiosPath(), "good.wav");
        writeFile(Audios::messageInstructionAudiosPath(), "well_done.wav");
        // Records each game the summary asks to open, for checking replays.
        LessonScreens::setGamePageBuilder([this](ScreenContext&, const OtherMasterGamesTableData& game, GameType type) {
            replays.push_back({game.gameId, game.name, game.number, type});
            return std::make_unique<QLabel>("game");
        });
        // The list lies under the summary, so two routes are the starting count in the key cases.
        navigator.push(Route::page(lessonListRouteName, [] { return std::make_unique<QLabel>("list"); }));
        navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>("summary"); }));
    }
    // Clears the global builder set in the constructor.
    ~GameSummaryControllerTest() override { LessonScreens::setGamePageBuilder({}); }

    // Created at the fixture's t = 0, loaded and started as its screen does.
    GameSummaryScreenController& startSummary(int marks, int steps = 10)
    {
        ScoreModel score;
        score.gameMarks = marks;
        score.totalSteps = steps;
        summary.emplace(services, context,
                        GameSummaryArguments{GameType::word_puzzle, gameId, QStringLiteral("Rain"), QStringLiteral("8"), score});
        summary->loadSummary();
        summary->playAudios();
        return *summary;
    }
    FakeAudioPlayer& messagePlayer() const { return player(0); }
    FakeAudioPlayer& sidePlayer() const { return player(1); }
    // Taps the key at the given time since the summary's creation.
    void tapAt(int milliseconds, QLatin1StringView identity)
    {
        // The argument is an absolute scheduler time; only the remaining difference is advanced.
        scheduler.advance(milliseconds - int(scheduler.now()));
        tap(key(identity));
    }

    std::vector<GameSetup> replays;
    std::optional<GameSummaryScreenController> summary;
};

// The grade is spoken in en-US exactly 1000 ms after start; good.wav follows only when that speech
// ends, and well_done.wav only when good.wav ends, with no text spoken for an encouragement that
// has a recording.
TEST_F(GameSummaryControllerTest, TheGradeThenTheSideSoundThenTheEncouragementFollowEachOther)
{
    GameSummaryScreenController& controller = startSummary(7);
    EXPECT_EQ(controller.testScoreString(), "Test Score : Good Score");

    scheduler.advance(999);
    EXPECT_EQ(spokenTexts(), QStringList());
    scheduler.advance(1);
    EXPECT_EQ(newestSpeech().spokenTexts(), QStringList{"Test Score : Good Score"});
    EXPECT_EQ(newestSpeech().language(), "en-US");
    EXPECT_TRUE(sidePlayer().playedBytes().empty());

    newestSpeech().finishSpeaking();
    scheduler.runPending();
    ASSERT_EQ(sidePlayer().playedBytes().size(), 1U);
    EXPECT_EQ(sidePlayer().playedBytes().back(), bytesOf("good.wav"));
    EXPECT_TRUE(messagePlayer().playedBytes().empty());

    sidePlayer().finishPlaying();
    scheduler.runPending();
    ASSERT_EQ(messagePlayer().playedBytes().size(), 1U);
    EXPECT_EQ(messagePlayer().playedBytes().back(), bytesOf("well_done.wav"));
    scheduler.runPending();
    EXPECT_EQ(spokenTexts(), QStringList{"Test Score : Good Score"});
}

// A bad grade finds neither file, so both errors are logged and "Try again" is spoken, in a
// language other than en-US.
TEST_F(GameSummaryControllerTest, AMissingSideSoundLeadsToTheEncouragementAtOnceAndAMissingRecordingIsSpoken)
{
    LogCapture log;
    startSummary(2);  // Bad: neither poor.wav nor try_again.wav exists
    scheduler.advance(1000);
    newestSpeech().finishSpeaking();
    scheduler.runPending();

    EXPECT_TRUE(logged(log, "error in playing side audio in game summary"));
    EXPECT_TRUE(logged(log, "error in playing message audio in game summary"));
    EXPECT_EQ(newestSpeech().spokenTexts(), QStringList{"Try again"});
    EXPECT_NE(newestSpeech().language(), "en-US");
}

// F2 speaks the grade alone with no side sound after it; F6 plays only the encouragement.
TEST_F(GameSummaryControllerTest, FTwoRepeatsOnlyTheGradeAndFSixOnlyTheEncouragement)
{
    startSummary(7);
    scheduler.advance(1000);
    tap(key(named_keys::f2));
    newestSpeech().finishSpeaking();
    EXPECT_TRUE(sidePlayer().playedBytes().empty());

    tap(key(named_keys::f6));
    EXPECT_EQ(messagePlayer().playedBytes().back(), bytesOf("well_done.wav"));
    EXPECT_TRUE(sidePlayer().playedBytes().empty());
}

// Each case starts from the two routes, 5000 ms after the previous one, and taps its keys at the
// given times after creation: a second F4 must come less than 1500 ms after the first, one F10
// opens the games list, and F11 needs two presses.
TEST_F(GameSummaryControllerTest, DoublePressesCountOnlyInsideTheirWindowAndNeverForTheFirstKeyAfterCreation)
{
    struct Case {
        const char* what;
        QLatin1StringView key;
        std::vector<int> times;
        int routesAfter;  // the list and the summary are 2
    };
    const Case cases[] = {
        {"F4 1499 ms apart leaves for the list", named_keys::f4, {100, 1599}, 1},
        {"F4 1500 ms apart does nothing", named_keys::f4, {100, 1600}, 2},
        {"a single F4 within the window of creation", named_keys::f4, {100}, 2},
        {"a single F10 opens the games list", named_keys::f10, {1700}, 3},
        {"a single F11 does nothing", named_keys::f11, {1700}, 2},
        {"F11 twice opens the tests list", named_keys::f11, {1700, 2000}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (navigator.routeNames().size() > 2)
            navigator.pop();
        if (navigator.routeNames().size() < 2)
            navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>("summary"); }));
        scheduler.advance(5000);
        const auto created = int(scheduler.now());
        startSummary(7);
        for (int time : c.times)
            tapAt(created + time, c.key);
        EXPECT_EQ(navigator.routeNames().size(), std::size_t(c.routesAfter));
        // Releases this summary before the next case builds another.
        summary.reset();
    }
}

// With a bad grade, Shift+Enter does nothing and Enter replays the same game, releasing both
// players; with a good grade, Enter goes to the lesson list because no lesson follows.
TEST_F(GameSummaryControllerTest, EnterAfterABadGradePlaysTheSameGameAgainAndAfterAGoodOneLeadsOn)
{
    startSummary(3);
    scheduler.advance(1500);
    // Shift+Enter is not Enter.
    keyboard.press(key(named_keys::shiftLeft));
    tap(key(named_keys::enter));
    keyboard.release(key(named_keys::shiftLeft));
    EXPECT_TRUE(replays.empty());

    tap(key(named_keys::enter));
    ASSERT_EQ(replays.size(), 1U);
    EXPECT_EQ(replays[0].gameId, gameId);
    EXPECT_EQ(replays[0].gameName, "Rain");
    EXPECT_EQ(replays[0].gameNumber, "8");
    EXPECT_EQ(replays[0].gameType, GameType::word_puzzle);
    EXPECT_EQ(messagePlayer().state(), PlayerState::released);
    EXPECT_EQ(sidePlayer().state(), PlayerState::released);

    // No lesson follows in this session: the next lesson is the lesson list.
    navigator.push(Route::page(QString(), [] { return std::make_unique<QLabel>("summary"); }));
    startSummary(7);
    scheduler.advance(1500);
    tap(key(named_keys::enter));
    EXPECT_EQ(navigator.routeNames(), QStringList{lessonListRouteName});
    EXPECT_EQ(replays.size(), 1U);
}

// Two F9 presses 200 ms apart replay the word_puzzle game.
TEST_F(GameSummaryControllerTest, ADoubleFNinePlaysTheGameAgainInsteadOfRestartingAnEmptiedLesson)
{
    startSummary(7);
    tapAt(1600, named_keys::f9);
    tapAt(1800, named_keys::f9);
    ASSERT_EQ(replays.size(), 1U);
    EXPECT_EQ(replays[0].gameType, GameType::word_puzzle);
}

// The keys still work with keyboardBlocked set, and a summary released before its 1000 ms speech
// never speaks.
TEST_F(GameSummaryControllerTest, TheKeysWorkWhileTheLessonKeyboardIsBlockedAndNothingRunsAfterRelease)
{
    Constants::keyboardBlocked = true;
    startSummary(3);
    scheduler.advance(1500);
    tap(key(named_keys::enter));
    EXPECT_EQ(replays.size(), 1U);

    const QStringList spokenBefore = spokenTexts();
    startSummary(7);
    summary.reset();
    scheduler.advance(2000);
    EXPECT_EQ(spokenTexts(), spokenBefore);
}

}  // namespace
