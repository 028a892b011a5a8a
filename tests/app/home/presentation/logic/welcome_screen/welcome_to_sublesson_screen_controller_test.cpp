/*
 * Tests the welcome screen shown before a sub-lesson. It saves and uploads the start, plays a
 * tune, says the completion percentage, plays the instruction and any extra instruction for a
 * delete or backslash key, then plays the Enter prompt, and it reacts to Enter, F1, a double F4,
 * F5, Shift+F2 and F6. The fixture builds on `WelcomeLessonTest`: `SetUp` installs builders that
 * return named screens, so `topScreen` shows what opened, and keeps the help screen's exit
 * callback. All timing runs on the virtual scheduler's clock. Audio players and speech engines
 * pile up in creation order across every screen made, so tests that open several screens find them
 * by offset.
 */
#include "home/presentation/logic/welcome_screen/welcome_to_sublesson_screen_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/preferences_store.h"
#include "support/qstring_printer.h"
#include "support/stalling_server.h"
#include "support/welcome_lesson.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;
using testing::FakeTextToSpeech;
using testing::LessonScreenStack;

// The identity text is read as an unsigned number; text that is not numeric gives 0.
std::uint64_t keyId(QLatin1StringView identity) { return identity.toString().toULongLong(); }

class WelcomeControllerTest : public testing::WelcomeLessonTest {
protected:
    void SetUp() override
    {
        WelcomeLessonTest::SetUp();
        // The exit callback is kept so a test can end the help screen as the learner would.
        LessonScreens::setHelpKeysScreenBuilder([this](ScreenContext&, std::function<void()> onExit) {
            helpKeysExit = std::move(onExit);
            return LessonScreenStack::screen("help keys");
        });
        LessonScreens::setWelcomeScreenBuilder([](ScreenContext&, bool isLessonStart) {
            return LessonScreenStack::screen(isLessonStart ? "welcome for a lesson start" : "welcome for the next");
        });
    }
    void TearDown() override
    {
        // The builders capture `this`, so they are cleared before the fixture goes away.
        LessonScreens::setHelpKeysScreenBuilder({});
        LessonScreens::setWelcomeScreenBuilder({});
        WelcomeLessonTest::TearDown();
    }

    std::unique_ptr<WelcomeToSublessonScreenController> open(bool isLessonStart = true)
    {
        return std::make_unique<WelcomeToSublessonScreenController>(
            WelcomeToSublessonScreenController::Services{screens.context, repository, random}, isLessonStart);
    }

    // The welcome screen's players, made first and in this order.
    FakeAudioPlayer& tunePlayer() { return *players.players().at(0); }
    FakeAudioPlayer& instructionPlayer() { return *players.players().at(1); }
    FakeAudioPlayer& dubiousPlayer() { return *players.players().at(2); }
    FakeAudioPlayer& pressEnterPlayer() { return *players.players().at(3); }
    // The first engine made is the one that says the percentage.
    FakeTextToSpeech& progressSpeech() { return *speech.engines().at(0); }

    // From the start through the tune to the instruction of a first sub-lesson (nothing to say
    // between them), with the key handler attached.
    void untilTheInstruction()
    {
        ASSERT_TRUE(untilTheTunePlays(tunePlayer()));
        // At the first sub-lesson nothing is said between the tune and the instruction, so the
        // instruction starts 300 ms after the tune ends.
        scheduler.advance(200);
        tunePlayer().finishPlaying();
        scheduler.advance(300);
        ASSERT_FALSE(instructionPlayer().playedBytes().empty());
    }
    void untilThePrompt()
    {
        untilTheInstruction();
        instructionPlayer().finishPlaying();
        // Runs the work queued when the instruction ends, which starts the Enter prompt.
        scheduler.runPending();
    }
    void tap(QLatin1StringView key) { keyboard.tap(keyId(key)); }
    // The lesson screen stands in for the welcome screen again.
    void reopenTheLessonRoute()
    {
        // Leaves only the lesson list and pushes a fresh "lesson" screen, so the next case starts
        // from the same stack.
        screens.navigator.popUntil(lessonListRouteName);
        screens.navigator.push(Route::page(QString(), [] { return LessonScreenStack::screen("lesson"); }));
    }

    std::function<void()> helpKeysExit;
};

TEST_F(WelcomeControllerTest, ALessonStartZeroesTheTestCountersTheNextSubLessonKeepsThem)
{
    startLessonAt(0, 2);
    // Only a lesson start zeroes the marks and attempts; both kinds of screen clear the keyboard
    // block.
    for (const bool isLessonStart : {true, false}) {
        Constants::marksObtained = 4;
        Constants::totalAttempted = 6;
        Constants::keyboardBlocked = true;
        auto welcome = open(isLessonStart);
        EXPECT_EQ(Constants::marksObtained, isLessonStart ? 0 : 4);
        EXPECT_EQ(Constants::totalAttempted, isLessonStart ? 0 : 6);
        EXPECT_FALSE(Constants::keyboardBlocked);
    }
}

TEST_F(WelcomeControllerTest, TheThirdOfFourSavesItsStartThenPlaysTuneHalfDoneInstructionAndPrompt)
{
    // The third of four sub-lessons has two done, so 50 percent is said; its stored sub-lesson id
    // is "2003".
    startLessonAt(2, 4);
    auto welcome = open();
    EXPECT_EQ(welcome->instructionText.value(), "Instruction 3");
    ASSERT_TRUE(untilTheTunePlays(tunePlayer()));

    // The progress is already saved locally by the time the tune plays.
    const auto saved = database().fetchCurrentSublessonProgressFromLocalDB();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, "in_progress");
    EXPECT_EQ(saved->sublesson_id, "2003");
    EXPECT_EQ(saved->lesson_id, lessonId);
    EXPECT_EQ(saved->lesson_name, "Middle row");
    EXPECT_EQ(saved->language, "hi");
    // The upload goes on while the tune plays.
    EXPECT_TRUE(testing::waitUntil(
        [] { return testing::sharedTestServer().requests("POST", "user_progress_trackings").size() == 1U; }));
    EXPECT_EQ(tunePlayer().playedBytes().back(), tune());

    tunePlayer().finishPlaying();
    // A whole percentage is held as an integer value.
    EXPECT_EQ(welcome->completionPercentage.value(), IntegerOrReal(qint64(50)));
    // The percentage is spoken exactly 300 ms after the tune ends, not at 299.
    scheduler.advance(299);
    EXPECT_TRUE(progressSpeech().spokenTexts().isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(progressSpeech().spokenTexts(), QStringList({"50percent completed"}));
    EXPECT_EQ(progressSpeech().language(), "en-US");

    progressSpeech().finishSpeaking();
    // The instruction starts 100 ms after the speech finishes.
    scheduler.advance(99);
    EXPECT_TRUE(instructionPlayer().playedBytes().empty());
    scheduler.advance(1);
    ASSERT_EQ(instructionPlayer().playedBytes().size(), 1U);
    EXPECT_EQ(instructionPlayer().playedBytes().back(), instructionRecording(3));
    EXPECT_FALSE(welcome->pressEnterPromptShown.value());

    instructionPlayer().finishPlaying();
    // The prompt appears and plays once, as soon as the instruction ends.
    EXPECT_TRUE(welcome->pressEnterPromptShown.value());
    ASSERT_EQ(pressEnterPlayer().playedBytes().size(), 1U);
    EXPECT_EQ(pressEnterPlayer().playedBytes().back(), testing::StoredLessonCourse::pressEnterRecording());
}

TEST_F(WelcomeControllerTest, TheStartTunePlaysWithoutWaitingForTheServersAnswerToTheUpload)
{
    startLessonAt(0, 2);
    const quint16 port = QUrl(QString::fromStdString(testing::sharedTestServer().baseUrl())).port();
    testing::SharedServerOutage outage;
    // A server on the shared port that stays silent for 100 ms, while the shared server is down.
    testing::StallingServer silent({}, {}, std::chrono::milliseconds(100), port);
    auto welcome = open();

    // Before the stall limit would have let a silent server go.
    ASSERT_TRUE(untilTheTunePlays(tunePlayer()));
    EXPECT_TRUE(database().fetchCurrentSublessonProgressFromLocalDB());
}

TEST_F(WelcomeControllerTest, ThePercentageIsSaidWithoutDecimalsWhenWholeAndNotAtAllAtTheFirstSubLesson)
{
    const struct {
        int index;
        int count;
        QStringList spoken;
    } cases[] = {{1, 3, {"33.33percent completed"}}, {0, 2, {}}};
    for (const auto& c : cases) {
        // Clearing the stored sub-lessons keeps each case's lesson from mixing with the previous
        // one.
        database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
        startLessonAt(c.index, c.count);
        const std::size_t firstPlayer = players.players().size();
        const std::size_t firstEngine = speech.engines().size();
        auto welcome = open();
        FakeAudioPlayer& tunePlayer = *players.players().at(firstPlayer);
        FakeAudioPlayer& instructionPlayer = *players.players().at(firstPlayer + 1);
        ASSERT_TRUE(untilTheTunePlays(tunePlayer));
        tunePlayer.finishPlaying();
        scheduler.advance(300);
        EXPECT_EQ(speech.engines().at(firstEngine)->spokenTexts(), c.spoken) << c.index;
        EXPECT_EQ(instructionPlayer.playedBytes().size(), c.spoken.isEmpty() ? 1U : 0U) << c.index;
    }
}

TEST_F(WelcomeControllerTest, AKeyAcquaintanceSubLessonStartsByItselfUnlessItIsOnRowFiveOrSix)
{
    const struct {
        QString title;
        bool startsByItself;
    } cases[] = {{"Row 3 keys", true}, {"Keys of ROW 5", false}};
    for (const auto& c : cases) {
        database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
        startLessonAt(0, 1, "2", c.title);
        const std::size_t first = players.players().size();
        auto welcome = open();
        EXPECT_EQ(welcome->autoStartLesson(), c.startsByItself) << c.title.toStdString();
        FakeAudioPlayer& tunePlayer = *players.players().at(first);
        FakeAudioPlayer& instructionPlayer = *players.players().at(first + 1);
        ASSERT_TRUE(untilTheTunePlays(tunePlayer));
        scheduler.advance(200);
        tunePlayer.finishPlaying();
        scheduler.advance(300);
        instructionPlayer.finishPlaying();
        // The automatic start comes exactly 500 ms after the instruction ends.
        scheduler.advance(499);
        EXPECT_EQ(screens.topScreen(), "lesson");
        scheduler.advance(1);
        EXPECT_EQ(screens.topScreen(), c.startsByItself ? "KeyAcquaintance" : "lesson") << c.title.toStdString();
        if (!c.startsByItself) {
            tap(named_keys::enter);
            scheduler.advance(500);
            EXPECT_EQ(screens.topScreen(), "KeyAcquaintance");
        }
        reopenTheLessonRoute();
    }
}

// Enter during the tune is dropped: a full second later the lesson screen is still on top.
TEST_F(WelcomeControllerTest, EnterIsIgnoredDuringTheTuneAndDuringThePercentageLeadsToTheLessonHalfASecondLater)
{
    startLessonAt(1, 3);
    auto welcome = open();
    ASSERT_TRUE(untilTheTunePlays(tunePlayer()));
    scheduler.advance(200);
    tap(named_keys::enter);
    scheduler.advance(1000);
    EXPECT_EQ(screens.topScreen(), "lesson");

    tunePlayer().finishPlaying();
    scheduler.advance(300);
    ASSERT_TRUE(progressSpeech().isSpeaking());
    tap(named_keys::enter);
    // The first Enter during the percentage opens the sub-lesson 500 ms later; the second, 400 ms
    // in, does not add a second push, so the depth stays 2.
    scheduler.advance(400);
    tap(named_keys::enter);
    scheduler.advance(99);
    EXPECT_EQ(screens.topScreen(), "lesson");
    scheduler.advance(1);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
    EXPECT_EQ(screens.navigator.depth(), 2);
    EXPECT_FALSE(progressSpeech().isSpeaking());

    // Once Enter has been taken, the instruction never plays, even after the speech finishes.
    progressSpeech().finishSpeaking();
    scheduler.advance(2000);
    EXPECT_TRUE(instructionPlayer().playedBytes().empty());
    EXPECT_FALSE(Constants::keyboardBlocked);
}

TEST_F(WelcomeControllerTest, DoubleF4WithinTheWindowReturnsToTheLessonListExceptInAHelpSubLesson)
{
    const struct {
        QString typeId;
        int gap;
        bool backToTheList;
    } cases[] = {{"1", 1499, true}, {"1", 1500, false}, {"3", 1499, false}};
    for (const auto& c : cases) {
        database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
        startLessonAt(0, 2, c.typeId);
        // Set beforehand so the reset back to `before_f10_f11` can be seen.
        Constants::navigationState = NavigationState::pressed_f10_f11;
        const std::size_t first = players.players().size();
        auto welcome = open();
        ASSERT_TRUE(untilTheTunePlays(*players.players().at(first)));
        scheduler.advance(200);
        players.players().at(first)->finishPlaying();
        tap(named_keys::f4);
        scheduler.advance(c.gap);
        tap(named_keys::f4);
        EXPECT_EQ(screens.navigator.routeNames(),
                  c.backToTheList ? QStringList({lessonListRouteName}) : QStringList({lessonListRouteName, ""}))
            << c.typeId.toStdString() << " " << c.gap;
        if (c.backToTheList) {
            EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
        }
        // The controller is destroyed before the routes are rebuilt, so it cannot react to the new
        // stack.
        welcome.reset();
        reopenTheLessonRoute();
    }
}

TEST_F(WelcomeControllerTest, TheDeleteKeyInstructionFollowsTheInstructionOfTheRowItIsStoredFor)
{
    LocalSfStorage().setDubiousKeys(4, 3);
    Constants::dubiousKeyDeleteInstructionText = {"Delete is far right", "Delete is at the end"};
    Constants::dubiousKeyDeleteInstructionAudio = {"delete_1.wav", "delete_2.wav"};
    Constants::dubiousKeyBackslashInstructionText = {"Back Slash is above Enter"};
    Constants::dubiousKeyBackslashInstructionAudio = {"backslash_1.wav"};
    testing::StoredLessonCourse::storeRecording({"dubious_instruction_types", "audios", "instructions"},
                                                "delete_2.wav", "delete recording");
    // The queued random value selects index 1, the second delete instruction, whose recording is
    // the one stored.
    random.queue({1});
    startLessonAt(0, 1, "2", "Keys of row 3");

    auto welcome = open();
    // The extra instruction is added after a newline and a space.
    EXPECT_EQ(welcome->instructionText.value(), "Instruction 1\n Delete is at the end");
    EXPECT_EQ(DubiousInstructionChoice::current().key, DubiousInstructionChoice::Key::deleteKey);
    EXPECT_EQ(DubiousInstructionChoice::current().index, 1);
    untilTheInstruction();
    EXPECT_TRUE(dubiousPlayer().playedBytes().empty());
    instructionPlayer().finishPlaying();
    ASSERT_EQ(dubiousPlayer().playedBytes().size(), 1U);
    EXPECT_EQ(dubiousPlayer().playedBytes().back(), "delete recording");
    scheduler.runPending();
    // After the extra recording ends, the type "2" sub-lesson starts by itself 500 ms later.
    dubiousPlayer().finishPlaying();
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "KeyAcquaintance");
}

TEST_F(WelcomeControllerTest, TheBackSlashInstructionStandsInWhenTheDeleteRowIsNotNamedOrHasNoInstructions)
{
    LocalSfStorage().setDubiousKeys(4, 3);
    Constants::dubiousKeyBackslashInstructionText = {"Back Slash is above Enter"};
    Constants::dubiousKeyBackslashInstructionAudio = {"backslash_1.wav"};
    startLessonAt(0, 1, "2", "Keys of row 3 and row 4");
    auto welcome = open();
    // The backslash text is chosen here, since no delete instructions are set for this title.
    EXPECT_EQ(welcome->instructionText.value(), "Instruction 1\n Back Slash is above Enter");
    EXPECT_EQ(DubiousInstructionChoice::current().key, DubiousInstructionChoice::Key::backslash);

    // Another lesson type never adds one, and clears the choice.
    database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
    startLessonAt(0, 1, "1", "Keys of row 4");
    auto practice = open();
    EXPECT_EQ(practice->instructionText.value(), "Instruction 1");
    EXPECT_EQ(DubiousInstructionChoice::current().key, DubiousInstructionChoice::Key::none);
}

TEST_F(WelcomeControllerTest, ALessonTypeNameWithBlanksAroundItStillLeadsToItsLesson)
{
    // Blanks around the lesson type name are ignored when the type is matched.
    Constants::listOfLessonType = {{.serverId = "1", .name = " LessonTypeName.CHARACTER_PRACTICE "}};
    startLessonAt(0, 1);
    auto welcome = open();
    untilThePrompt();
    tap(named_keys::enter);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
}

TEST_F(WelcomeControllerTest, WithoutAStoredCourseTheScreenIsSilentButEnterStillStartsTheSubLesson)
{
    // Without the stored course key, no recordings are found, so nothing plays or is spoken.
    sharedPreferencesStore().remove(QStringLiteral("current_course_language_client_release_2"));
    startLessonAt(0, 1);
    auto welcome = open();
    ASSERT_TRUE(testing::waitUntil([&] {
        return !testing::sharedTestServer().requests("POST", "user_progress_trackings").empty();
    }));
    ASSERT_TRUE(testing::waitUntil([&] {
        // Moves the clock 100 ms per check until 3 s of virtual time have passed.
        scheduler.advance(100);
        return scheduler.now() >= 3000;
    }));
    for (const auto& player : players.players())
        EXPECT_TRUE(player->playedBytes().empty());
    for (const auto& engine : speech.engines())
        EXPECT_TRUE(engine->spokenTexts().isEmpty());
    tap(named_keys::enter);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
}

TEST_F(WelcomeControllerTest, NothingRunsOnceTheScreenIsGone)
{
    startLessonAt(0, 1);
    auto welcome = open();
    scheduler.advance(100);
    // Destroying the controller during the tune stops every pending step and the key handling.
    welcome.reset();
    scheduler.advance(200);
    tap(named_keys::enter);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "lesson");

    // The second screen's players follow the first one's.
    auto second = open();
    // The first screen made players 0 to 3, so this screen's tune and instruction players are 4
    // and 5.
    ASSERT_TRUE(untilTheTunePlays(*players.players().at(4)));
    scheduler.advance(200);
    players.players().at(4)->finishPlaying();
    scheduler.advance(300);
    players.players().at(5)->finishPlaying();
    tap(named_keys::enter);
    scheduler.advance(200);
    // Destroying the controller within the 500 ms after Enter cancels the navigation.
    second.reset();
    scheduler.advance(1000);
    EXPECT_EQ(screens.topScreen(), "lesson");
}

TEST_F(WelcomeControllerTest, TheHelpKeysTakeTheKeysUntilTwoSecondsAfterTheLearnerLeavesThem)
{
    startLessonAt(0, 1);
    auto welcome = open();
    untilThePrompt();
    tap(named_keys::f1);
    EXPECT_EQ(screens.topScreen(), "help keys");
    // Opening help removes this screen's key handler and stops the prompt.
    EXPECT_FALSE(welcome->keyboardHandlerAdded());
    EXPECT_EQ(pressEnterPlayer().state(), PlayerState::stopped);

    ASSERT_TRUE(helpKeysExit);
    helpKeysExit();
    screens.navigator.pop();
    // The handler comes back exactly 2000 ms after the help screen's exit, not at 1999.
    scheduler.advance(1999);
    EXPECT_FALSE(welcome->keyboardHandlerAdded());
    scheduler.advance(1);
    EXPECT_TRUE(welcome->keyboardHandlerAdded());
    tap(named_keys::enter);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
}

TEST_F(WelcomeControllerTest, F1IsIgnoredWhileAnAnswerIsBeingJudged)
{
    startLessonAt(0, 1);
    auto welcome = open();
    untilThePrompt();
    // While an answer is being judged, F1 is dropped and the handler stays.
    Constants::evaluationInProgress = true;
    tap(named_keys::f1);
    EXPECT_EQ(screens.topScreen(), "lesson");
    EXPECT_TRUE(welcome->keyboardHandlerAdded());
}

TEST_F(WelcomeControllerTest, TheSupportRequestOpensOnF5AndEnterWorksAfterEachReturn)
{
    startLessonAt(0, 1);
    auto welcome = open();
    untilThePrompt();
    for (int round = 0; round < 2; ++round) {
        // The form opens on the key press; the release and a later Enter do not start the
        // sub-lesson while the form is up.
        keyboard.press(keyId(named_keys::f5));
        EXPECT_EQ(screens.topScreen(), "ContactDovrelScreen") << round;
        keyboard.release(keyId(named_keys::f5));
        tap(named_keys::enter);
        scheduler.advance(500);
        EXPECT_EQ(screens.topScreen(), "ContactDovrelScreen") << round;
        // The form's Back, pressed with Enter, closes it on the press: the release is the form's.
        keyboard.press(keyId(named_keys::enter));
        screens.navigator.pop();
        // The release of the Enter that closed the form is not taken as Enter by the welcome
        // screen.
        keyboard.release(keyId(named_keys::enter));
        scheduler.advance(500);
        EXPECT_EQ(screens.topScreen(), "lesson") << round;
    }
    tap(named_keys::enter);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
}

TEST_F(WelcomeControllerTest, AnAutomaticStartWaitsForTheSupportRequestToCloseAndF5WaitsForNothingAfterEnter)
{
    startLessonAt(0, 1, "2", "Row 3 keys");
    auto welcome = open();
    untilTheInstruction();
    // F5 during the instruction holds back the automatic start until the form is closed;
    // KeyAcquaintance then takes the lesson route's place, so the depth is 2.
    tap(named_keys::f5);
    instructionPlayer().finishPlaying();
    scheduler.advance(1000);
    EXPECT_EQ(screens.topScreen(), "ContactDovrelScreen");
    screens.navigator.pop();
    EXPECT_EQ(screens.topScreen(), "KeyAcquaintance");
    EXPECT_EQ(screens.navigator.depth(), 2);

    reopenTheLessonRoute();
    database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
    startLessonAt(0, 1);
    const std::size_t first = players.players().size();
    auto practice = open();
    ASSERT_TRUE(untilTheTunePlays(*players.players().at(first)));
    scheduler.advance(200);
    players.players().at(first)->finishPlaying();
    tap(named_keys::enter);
    // F5 right after Enter does nothing: the sub-lesson opens and nothing is pushed above it.
    tap(named_keys::f5);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
    EXPECT_EQ(screens.navigator.depth(), 2);
}

TEST_F(WelcomeControllerTest, ShiftF2SkipsAPracticeSubLessonButNotATestOne)
{
    const struct {
        QString typeId;
        bool skipped;
    } cases[] = {{"1", true}, {"4", false}};
    for (const auto& c : cases) {
        database().database().execute(QStringLiteral("DELETE FROM sub_lesson_table"), {});
        startLessonAt(0, 2, c.typeId);
        const std::size_t first = players.players().size();
        auto welcome = open();
        ASSERT_TRUE(untilTheTunePlays(*players.players().at(first)));
        scheduler.advance(200);
        players.players().at(first)->finishPlaying();
        keyboard.press(keyId(named_keys::shiftLeft));
        tap(named_keys::f2);
        keyboard.release(keyId(named_keys::shiftLeft));
        // A skip is given up to 20 s of real time to show the next welcome screen; a refusal is
        // checked within 300 ms.
        EXPECT_EQ(testing::waitUntil([&] { return screens.topScreen() == "welcome for the next"; },
                                     std::chrono::milliseconds(c.skipped ? 20000 : 300)),
                  c.skipped)
            << c.typeId.toStdString();
        // A skip moves the current index to 1, while a test sub-lesson (type "4") stays at 0.
        EXPECT_EQ(Constants::currentSubLessonIndex, c.skipped ? 1 : 0);
        welcome.reset();
        reopenTheLessonRoute();
    }
}

TEST_F(WelcomeControllerTest, F6PlaysTheInstructionAgainAndThePromptFollowsOnce)
{
    startLessonAt(0, 1);
    auto welcome = open();
    untilTheInstruction();
    tap(named_keys::f6);
    // F6 plays the instruction a second time at once.
    ASSERT_EQ(instructionPlayer().playedBytes().size(), 2U);
    scheduler.runPending();
    instructionPlayer().finishPlaying();
    scheduler.runPending();
    // The prompt plays only once, after the replay.
    EXPECT_EQ(pressEnterPlayer().playedBytes().size(), 1U);
}

}  // namespace
}  // namespace tavrinex
