/*
 * Drives TestSummaryController through a finished test lesson with fake dialogs, speech, audio
 * players, keyboard, scheduler and a shared test server. Each test fills Constants, and optionally
 * a configuration row and a stored user, then calls start, which builds the controller, starts its
 * keyboard listener and runs pending tasks. The scheduler's advance then steps through the timed
 * speech, side sound and feedback. Results are saved to the local user progress table and sent as
 * a POST to the server. The certificate offer goes through the fake dialogs, whose stored
 * callbacks the test calls to answer it.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_controller.h"

#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "fake_server/certificate_routes.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/test_summary_dialogs.h"
#include "platform/qt_file_downloader.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/event_loop_wait.h"
#include "support/lesson_fixture.h"
#include "support/lesson_session.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"
#include "support/test_server.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;

// Parses a named key's decimal text into the code the fake keyboard taps; QString::toULongLong
// gives 0 for text that is not a number.
std::uint64_t key(QLatin1StringView identity) { return QString(identity).toULongLong(); }

// The summary's dialogs as a learner meets them: each stays open until the test answers it.
class FakeSummaryDialogs final : public TestSummaryDialogs {
public:
    // Counts the offer and keeps its callback, so the test can answer later with any text,
    // including an empty one for a closed dialog.
    void offerCertificate(std::function<void(const QString&)> onResult) override
    {
        ++offers;
        answerOffer = std::move(onResult);
    }
    // Counts the locked-lesson notice; nothing continues until the test calls pressOkay.
    void showLessonLocked(std::function<void()> onOkay) override
    {
        ++lockedNotices;
        pressOkay = std::move(onOkay);
    }

    int offers = 0;
    int lockedNotices = 0;
    std::function<void(const QString&)> answerOffer;
    std::function<void()> pressOkay;
};

// A test lesson just finished in the course "EN_HI": lesson 12 (the first and the master test)
// with its last sub-lesson "S2" running; good from 80, average from 50.
class TestSummaryControllerTest : public ::testing::Test {
protected:
    // Course EN_HI with lesson 12 and two sub-lessons; index 1 makes S2 the running one, which is
    // the sub-lesson the saved progress row names. Each message and audio list has one entry, so
    // the feedback that each grade picks is known in advance.
    void SetUp() override
    {
        ASSERT_TRUE(downloadsRoot.isValid());
        // The server is shared between tests, so its recorded requests and queued answers are
        // cleared first.
        testing::sharedTestServer().reset();
        LocalSfStorage().changeCourseLanguage("EN_HI");
        Constants::listOfLessonTableData = {{.serverId = "L12", .number = 12, .name = "First test"}};
        Constants::subLessonList = {{.serverId = "S1", .lessonId = "L12"}, {.serverId = "S2", .lessonId = "L12"}};
        Constants::currentSubLessonIndex = 1;
        Constants::goodScoreThreshold = 80;
        Constants::averageScoreThreshold = 50;
        Constants::listOfEncouragementMsgOfGoodScore = {"Well done"};
        Constants::listOfEncouragementAudioOfGoodScore = {"good.mp3"};
        Constants::listOfSoundPlayedAfterGoodAttemptLesson = {"good_side.mp3"};
        Constants::listOfEncouragementMsgOfAverageScore = {"Keep going"};
        Constants::listOfEncouragementAudioOfAverageScore = {"average.mp3"};
        Constants::listOfSoundPlayedAfterAverageAttemptLesson = {"average_side.mp3"};
        Constants::listOfEncouragementMsgOfLowScore = {"Try again"};
        Constants::listOfEncouragementAudioOfLowScore = {"low.mp3"};
        Constants::listOfSoundPlayedAfterPoorAttemptLesson = {"low_side.mp3"};
        Constants::listOfFirstTestMessage = {"First test passed"};
        Constants::listOfFirstTestAudioMessage = {"first.mp3"};
        Constants::listOfMasterTestMessage = {"Master test passed"};
        Constants::listOfMasterTestAudioMessage = {"master.mp3"};
    }
    void TearDown() override
    {
        // The controller is destroyed first; the side-sound flag is static and would otherwise
        // carry into the next test.
        summary.reset();
        TestSummaryAudio::sideSoundArmed() = false;
    }

    static HomeRemoteDatasource& database() { return HomeRemoteDatasource::instance(); }

    // The configuration row names the lesson numbers of the first and the master test: with 7 and
    // 9 lesson 12 is neither, with 7 and 12 it is the master test, and with 12 and 12 it is both.
    void storeTestNumbers(qint64 first, qint64 master)
    {
        testing::insertRow<OtherMasterConfigurationTableTable>(
            database().database(),
            {{"course_language_id", QString("EN_HI")}, {"en_hi_first_test", first}, {"en_hi_master_test", master}});
    }
    void storeUser(const char* json) { fixture.stores.preferences.set("user_object", QString::fromUtf8(json)); }

    // Starts the summary with `marks` right of `total` and lets it begin.
    void start(int marks, int total)
    {
        Constants::marksObtained = marks;
        Constants::totalAttempted = total;
        summary = std::make_unique<TestSummaryController>(
            TestSummaryServices{fixture.services, screens.context, dialogs,
                                Downloader(files, [this] { return downloadsRoot.path(); }), readFile},
            [this](ScreenContext& context) {
                ++nexts;
                EXPECT_EQ(&context, &screens.context);
            },
            [this] { ++retries; }, 96.5, 12.0);
        summary->startKeyboardListener();
        fixture.scheduler.runPending();
    }
    // Runs the event loop until the result is shown.
    void waitUntilShown()
    {
        // Runs the Qt event loop until the view reports shown, then runs the tasks scheduled by
        // then.
        ASSERT_TRUE(testing::waitUntil([&] { return summary->view.value().shown; }));
        fixture.scheduler.runPending();
    }

    // Players are taken in the order the fixture created them: the first plays the feedback, the
    // second the side sound.
    FakeAudioPlayer& feedbackPlayer() { return *fixture.audioPlayers.players().at(0); }
    FakeAudioPlayer& sidePlayer() { return *fixture.audioPlayers.players().at(1); }
    // Since readFile returns a name's UTF-8 as the file's bytes, each played buffer reads back as
    // the file name.
    QStringList played(FakeAudioPlayer& player)
    {
        QStringList names;
        for (const QByteArray& bytes : player.playedBytes())
            names << QString::fromUtf8(bytes);
        return names;
    }
    QStringList spoken() const
    {
        QStringList texts;
        for (const auto& engine : fixture.speech.engines())
            texts << engine->spokenTexts();
        return texts;
    }
    void release(QLatin1StringView identity) { fixture.keyboard.tap(key(identity)); }

    testing::LessonFixture fixture;
    PlatformServices platform{.scheduler = &fixture.scheduler};
    testing::LessonScreenStack screens{platform};
    FakeSummaryDialogs dialogs;
    QtFileDownloader files{fixture.scheduler};
    QTemporaryDir downloadsRoot;
    QStringList readFiles;
    // Records every name asked for and throws AppError for empty names and for names starting with
    // missing, which lets a test make a sound fail to load.
    ContentFileReader readFile = [this](const QString& folder, const QString& name) {
        readFiles << name;
        if (name.startsWith("missing") || name.isEmpty())
            throw AppError("missing " + name);
        (void)folder;
        return name.toUtf8();
    };
    int nexts = 0;
    int retries = 0;
    testing::LogCapture log;
    std::unique_ptr<TestSummaryController> summary;
};

// Lesson 12 is neither the first nor the master test here. 5 of 8 rates 63, between 50 and 80, so
// the grade is average; the lesson list is flagged at once, but nothing is said before the result
// is shown.
TEST_F(TestSummaryControllerTest, APassedTestIsSavedBeforeItsResultIsShownAndHeard)
{
    storeTestNumbers(7, 9);
    start(5, 8);
    EXPECT_EQ(summary->scoreRating(), 63);
    EXPECT_EQ(summary->grade(), TestGrade::average);
    EXPECT_TRUE(Constants::lessonListNeedsRefresh);
    EXPECT_TRUE(spoken().isEmpty());

    waitUntilShown();
    // One saved row for S2, completed, with the rating as its score and the accuracy passed to
    // start.
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sublesson_id, "S2");
    EXPECT_EQ(rows[0].lesson_completed, 1);
    EXPECT_EQ(rows[0].score, 63.0);
    EXPECT_EQ(rows[0].accuracy, 96.5);
    ASSERT_TRUE(testing::waitUntil(
        [] { return !testing::sharedTestServer().requests("POST", "user_progress_trackings").empty(); }));
    EXPECT_EQ(testing::sharedTestServer().requests("POST", "user_progress_trackings").size(), 1u);
    EXPECT_EQ(summary->view.value(), (TestSummaryViewState{true, 63, "Average", "Keep going"}));

    // The score is said 50 ms after showing; the side sound comes at 50 + 1949 + 1 = 2000 ms, and
    // the feedback waits until the side sound finishes.
    fixture.scheduler.advance(50);
    ASSERT_FALSE(fixture.speech.engines().empty());
    EXPECT_EQ(spoken(), QStringList{"Test Score : Average"});
    EXPECT_EQ(fixture.newestSpeech().language(), "en-US");
    fixture.scheduler.advance(1949);
    EXPECT_TRUE(played(sidePlayer()).isEmpty());
    fixture.scheduler.advance(1);
    EXPECT_EQ(played(sidePlayer()), QStringList{"average_side.mp3"});
    EXPECT_TRUE(TestSummaryAudio::sideSoundArmed());
    EXPECT_TRUE(played(feedbackPlayer()).isEmpty());
    sidePlayer().finishPlaying();
    fixture.scheduler.runPending();
    EXPECT_FALSE(TestSummaryAudio::sideSoundArmed());
    EXPECT_EQ(played(feedbackPlayer()), QStringList{"average.mp3"});
    // Only the first completion leads to the feedback.
    sidePlayer().finishPlaying();
    fixture.scheduler.runPending();
    EXPECT_EQ(played(feedbackPlayer()).size(), 1);
}

// Lesson 12 would be both tests, but 0 of 0 rates 0 and grades bad, so no configuration read is
// seen loading, nothing is saved and no certificate is offered.
TEST_F(TestSummaryControllerTest, ABadTestReadsAndSavesNothingAndEnterLeadsToTheLessonAgain)
{
    storeTestNumbers(12, 12);
    const struct {
        const char* user;
        bool locked;
    } cases[] = {{nullptr, false},
                 {"not json", false},
                 {R"({"name":"Asha","topics":[]})", false},
                 {R"({"name":"Asha","topics":[],"lesson_locking_flag":true})", true}};
    // Each stored user is tried in turn: absent, unparsable, without lesson_locking_flag and with
    // it true. Only the true flag shows the locked notice, and the retry follows its Okay.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user ? c.user : "no user");
        fixture.stores.preferences.remove("user_object");
        if (c.user)
            storeUser(c.user);
        retries = 0;
        dialogs.lockedNotices = 0;
        Constants::lessonListNeedsRefresh = false;
        bool readStarted = false;
        start(0, 0);
        auto readWatch = summary->configReadState.subscribe([&](const FetchConfigState& state) { readStarted |= state.loading; });
        EXPECT_EQ(summary->grade(), TestGrade::bad);
        EXPECT_TRUE(summary->view.value().shown);
        EXPECT_EQ(summary->view.value().feedbackMessage, "Try again");
        EXPECT_FALSE(Constants::lessonListNeedsRefresh);

        release(named_keys::enter);
        // Enter acts 200 ms later: at 199 ms both counters are still zero.
        fixture.scheduler.advance(199);
        EXPECT_EQ(retries + dialogs.lockedNotices, 0);
        fixture.scheduler.advance(1);
        if (c.locked) {
            EXPECT_EQ(dialogs.lockedNotices, 1);
            EXPECT_EQ(retries, 0);
            dialogs.pressOkay();
        }
        EXPECT_EQ(retries, 1);
        EXPECT_EQ(dialogs.offers, 0);
        EXPECT_FALSE(readStarted);
        readWatch.cancel();
        summary.reset();
    }
    EXPECT_TRUE(database().userProgressTable().select().empty());
    EXPECT_TRUE(testing::sharedTestServer().requests("POST", "user_progress_trackings").empty());
}

// Both sounds fail to load. The side sound is read at 2000 ms and the feedback 2000 ms after that,
// at 4000 ms. The failed feedback is then spoken as its message in hi-IN after the score, and
// ending that speech leaves the feedback player completed.
TEST_F(TestSummaryControllerTest, ASideSoundOrFeedbackThatCannotPlayIsFollowedOrSpoken)
{
    Constants::listOfSoundPlayedAfterPoorAttemptLesson = {"missing_side.mp3"};
    Constants::listOfEncouragementAudioOfLowScore = {"missing_low.mp3"};
    start(1, 8);
    fixture.scheduler.advance(2000);
    EXPECT_EQ(readFiles, QStringList{"missing_side.mp3"});
    fixture.scheduler.advance(1999);
    EXPECT_EQ(readFiles.size(), 1);
    fixture.scheduler.advance(1);
    EXPECT_EQ(readFiles, QStringList({"missing_side.mp3", "missing_low.mp3"}));
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken(), QStringList({"Test Score : Bad", "Try again"}));
    EXPECT_EQ(fixture.newestSpeech().language(), "hi-IN");
    fixture.newestSpeech().finishSpeaking();
    fixture.scheduler.runPending();
    EXPECT_EQ(feedbackPlayer().state(), PlayerState::completed);
}

// 8 of 8 rates 100, so the grade is good. Without the event loop the server's reply cannot arrive,
// yet the result is shown, saved on the device and spoken; after the reply arrives, a further 50
// ms brings no second announcement.
TEST_F(TestSummaryControllerTest, TheResultIsShownAndPlayedOnceSavedOnTheDeviceWithoutTheServersAnswer)
{
    start(8, 8);
    // The event loop does not run, so the server's answer cannot arrive.
    EXPECT_TRUE(summary->view.value().shown);
    EXPECT_EQ(database().userProgressTable().select().size(), 1u);
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken(), QStringList{"Test Score : Good"});

    ASSERT_TRUE(testing::waitUntil(
        [] { return !testing::sharedTestServer().requests("POST", "user_progress_trackings").empty(); }));
    QCoreApplication::processEvents();
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken(), QStringList{"Test Score : Good"});
}

// With 12 and 12 lesson 12 is the first test, and the first-test message and audio replace the
// grade's. Two Enters give a single offer after 200 ms and release the feedback player. Yes asks
// for the certificate with no type and saves it under the user's name, with the slash turned into
// an underscore.
TEST_F(TestSummaryControllerTest, TheFirstTestGetsItsMessageAndOneCertificateOffer)
{
    storeTestNumbers(12, 12);
    storeUser(R"({"name":"Asha/Patil","topics":[]})");
    start(8, 8);
    waitUntilShown();
    EXPECT_EQ(summary->view.value().feedbackMessage, "First test passed");
    fixture.scheduler.advance(2050);
    sidePlayer().finishPlaying();
    fixture.scheduler.runPending();
    EXPECT_EQ(played(feedbackPlayer()), QStringList{"first.mp3"});

    release(named_keys::enter);
    release(named_keys::enter);
    fixture.scheduler.advance(199);
    EXPECT_EQ(dialogs.offers, 0);
    fixture.scheduler.advance(1);
    EXPECT_EQ(dialogs.offers, 1);
    EXPECT_EQ(feedbackPlayer().state(), PlayerState::released);
    fixture.scheduler.advance(1000);
    EXPECT_EQ(dialogs.offers, 1);

    dialogs.answerOffer("Yes");
    ASSERT_TRUE(testing::waitUntil([&] { return nexts == 1; }));
    const auto requests = testing::sharedTestServer().requests("GET", "generate_certificate");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/api/v2/generate_certificate");
    const QDir downloads(downloadsRoot.path());
    EXPECT_TRUE(testing::waitUntil([&] { return downloads.exists("Asha_Patil.pdf"); }))
        << log.allLines().join('\n').toStdString();
}

// With 7 and 12 lesson 12 is the master test. No, a closed dialog, a failing answer, an empty,
// null or absent address, absent data and an unexpected data shape all end in the next lesson.
// Only the four cases without an address log that the URL is null or empty, and the six Yes
// answers make six requests, each with type=master, with no file downloaded.
TEST_F(TestSummaryControllerTest, EveryOtherEndOfTheOfferLeadsToTheNextLesson)
{
    storeTestNumbers(7, 12);
    storeUser(R"({"name":"Asha","topics":[]})");
    auto& server = testing::sharedTestServer();
    const struct {
        const char* name;
        QString answer;
        std::optional<fake::FakeAnswer> serverAnswer;
        bool withoutAddress = false;
    } cases[] = {
        {"cancel", "No", std::nullopt},
        {"closed", "", std::nullopt},
        {"failure answer", "Yes", fake::FakeAnswer{500, R"({"message":"down"})"}},
        {"empty address", "Yes", fake::FakeAnswer{200, R"({"data":{"certificate_url":""}})"}, true},
        {"null address", "Yes", fake::FakeAnswer{200, R"({"data":{"certificate_url":null}})"}, true},
        {"absent address", "Yes", fake::FakeAnswer{200, R"({"data":{}})"}, true},
        {"absent data", "Yes", fake::FakeAnswer{200, R"({"message":"ok"})"}, true},
        {"another shape", "Yes", fake::FakeAnswer{200, R"({"data":["certificate"]})"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto withoutAddressLines = [&] { return log.lines(LogChannel::Developer).count("Certificate URL is null or empty"); };
        const qsizetype before = withoutAddressLines();
        nexts = 0;
        dialogs.offers = 0;
        if (c.serverAnswer)
            server.enqueueAnswer("GET", "generate_certificate", *c.serverAnswer);
        start(8, 8);
        waitUntilShown();
        release(named_keys::enter);
        fixture.scheduler.advance(200);
        ASSERT_EQ(dialogs.offers, 1);
        dialogs.answerOffer(c.answer);
        ASSERT_TRUE(testing::waitUntil([&] { return nexts == 1; }));
        EXPECT_EQ(withoutAddressLines() - before, c.withoutAddress ? 1 : 0);
        summary.reset();
    }
    // Each "Download" asked for the master test's certificate.
    const auto requests = server.requests("GET", "generate_certificate");
    EXPECT_EQ(requests.size(), 6u);
    for (const auto& request : requests)
        EXPECT_EQ(request.target, "/api/v2/generate_certificate?type=master");
    EXPECT_TRUE(QDir(downloadsRoot.path()).isEmpty());
}

// Lesson 0 has no configuration row: 8 of 8 gets the good message, Enter moves on at once, and no
// offer follows even a second later.
TEST_F(TestSummaryControllerTest, WithoutTheConfigurationAPassedLessonIsNoTest)
{
    Constants::listOfLessonTableData = {{.serverId = "L0", .number = 0, .name = "Numbered 0"}};
    start(8, 8);
    waitUntilShown();
    EXPECT_EQ(summary->view.value().feedbackMessage, "Well done");
    release(named_keys::enter);
    EXPECT_EQ(nexts, 1);
    fixture.scheduler.advance(1000);
    EXPECT_EQ(dialogs.offers, 0);
}

// With keyboardBlocked set, F6 replays the feedback and F2 repeats the score, and the blocked
// state is only logged.
TEST_F(TestSummaryControllerTest, RepeatsAndDoublePressesActWhateverTheBlockedKeyboard)
{
    Constants::keyboardBlocked = true;
    LessonScreens::setWelcomeScreenBuilder(
        [](ScreenContext&, bool) { return testing::LessonScreenStack::screen("welcome"); });
    start(1, 8);
    fixture.scheduler.advance(2050);
    sidePlayer().finishPlaying();
    fixture.scheduler.runPending();
    ASSERT_EQ(played(feedbackPlayer()).size(), 1);

    release(named_keys::f6);
    fixture.scheduler.runPending();
    EXPECT_EQ(played(feedbackPlayer()).size(), 2);
    release(named_keys::f2);
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken().count("Test Score : Bad"), 2);

    // Single presses and the keys the summary has no use for.
    fixture.clock.advance(std::chrono::seconds(2));
    for (auto single : {named_keys::f4, named_keys::f10, named_keys::f1, named_keys::f3}) {
        release(single);
        fixture.clock.advance(std::chrono::milliseconds(1500));
    }
    fixture.keyboard.press(key(named_keys::shiftLeft));
    release(named_keys::f2);
    fixture.keyboard.release(key(named_keys::shiftLeft));
    fixture.scheduler.advance(1000);
    EXPECT_EQ(spoken().count("Test Score : Bad"), 2);
    EXPECT_EQ(screens.topScreen(), "lesson");
    EXPECT_EQ(screens.navigator.depth(), 2);

    // A double F9 within the window restarts the lesson.
    release(named_keys::f9);
    fixture.clock.advance(std::chrono::milliseconds(1499));
    release(named_keys::f9);
    EXPECT_EQ(screens.topScreen(), "welcome");
    EXPECT_EQ(feedbackPlayer().state(), PlayerState::released);
    // Nine matches the nine keys tapped through release in this test.
    EXPECT_EQ(log.lines(LogChannel::Developer).count("Keyboard is Blocked !!"), 9);
    LessonScreens::setWelcomeScreenBuilder({});
}

// A double F8 with no help lesson keeps the stack and the summary's keys, so Enter still retries.
// A double F4 replaces the whole stack with the lesson list, after which Enter no longer retries.
TEST_F(TestSummaryControllerTest, ADoubleF4LeavesForTheListAndADoubleF8WithoutHelpLessonKeepsTheKeys)
{
    start(1, 8);
    release(named_keys::f8);
    release(named_keys::f8);
    EXPECT_EQ(screens.navigator.depth(), 2);
    release(named_keys::enter);
    fixture.scheduler.advance(200);
    EXPECT_EQ(retries, 1);

    // Once the handler is gone, only getting the focus back brings it back.
    release(named_keys::f2);
    fixture.scheduler.advance(50);
    const auto heard = spoken().size();
    summary->onResumeAfterGettingFocusAgain();
    release(named_keys::f2);
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken().size(), heard + 1);

    fixture.clock.advance(std::chrono::seconds(2));
    release(named_keys::f4);
    release(named_keys::f4);
    EXPECT_EQ(screens.navigator.routeNames(), QStringList{lessonListRouteName});
    release(named_keys::enter);
    fixture.scheduler.advance(200);
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace tavrinex
