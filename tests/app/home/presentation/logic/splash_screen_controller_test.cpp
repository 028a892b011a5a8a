/*
 * Tests the splash screen controller on a virtual clock: each test prepares a course language, a
 * tune file under a temporary support folder and a stored user, then start() builds the controller
 * and checks which screen label is on top as virtual time advances. FakeSplashSources stands in
 * for the tune, side-audio and logout services at once. It records every request and can be told
 * to throw AppError. It holds the logout callback so a test decides when logout completes. The
 * player factory hands out fake players whose playback the test ends by hand.
 */
#include "home/presentation/logic/splash_screen_controller.h"

#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_error.h"
#include "platform/stack_navigator.h"
#include "support/fake_audio_player.h"
#include "support/fake_stores.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/virtual_scheduler.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// One object implements all three source interfaces, so the same instance is passed for each of
// them to the controller.
class FakeSplashSources final : public StartTuneSource, public SideAudioSource, public SessionEnder {
public:
    QString fetchAppStartingTune(const QString& courseLanguage) override
    {
        // The request is recorded before any throw, so tests can check that a failing fetch was
        // still asked for.
        tuneRequests << courseLanguage;
        if (!tuneError.isEmpty())
            throw AppError(tuneError);
        return tune;
    }
    void fetchSideAudio(const QString& courseLanguage) override
    {
        sideAudioRequests << courseLanguage;
        if (!sideAudioError.isEmpty())
            throw AppError(sideAudioError);
    }
    void logoutUser(std::function<void()> done) override
    {
        ++logouts;
        // The callback is kept, not called, so the controller waits on the splash screen until a
        // test invokes pendingLogout.
        pendingLogout = std::move(done);
    }

    QString tune = "tune.mp3";
    QString tuneError;
    QString sideAudioError;
    QStringList tuneRequests;
    QStringList sideAudioRequests;
    int logouts = 0;
    std::function<void()> pendingLogout;
};

class SplashScreenControllerTest : public ::testing::Test {
protected:
    SplashScreenControllerTest()
    {
        // Tune files written by storeTune land under this temporary folder, which the variable
        // points the app at.
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        // The splash route has an empty name; the next screen replaces it, so routeNames ends up
        // holding a single entry.
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("splash"); }));
    }
    ~SplashScreenControllerTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    void start()
    {
        // The first route factory builds the lesson list screen and the second builds the login
        // screen; the screen() labels "list" and "login" tell them apart.
        splash = std::make_unique<SplashScreenController>(
            SplashScreenController::Services{scheduler, players, navigator, sources, sources, sources},
            StartScreenRoutes{[] { return Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }); },
                              [] { return Route::page("", [] { return std::make_unique<QLabel>("login"); }); }});
        splash->start();
        // Runs the work queued by start() without moving the clock, so fetches and playback have
        // begun before the test checks anything.
        scheduler.runPending();
    }
    void storeTune(const QString& folders, const QByteArray& bytes = "tune bytes")
    {
        // For example, folders "(HI)/Tavrin-Data(HI)/hindi" gives
        // <support>/Tavrin/TavrinContent/(HI)/Tavrin-Data(HI)/hindi/sound_configurations/audios/tune.mp3.
        const QString folder = support.path() + "/Tavrin/TavrinContent/" + folders + "/sound_configurations/audios";
        QDir().mkpath(folder);
        QFile file(folder + "/tune.mp3");
        // A failed ASSERT here only leaves this helper, so the test carries on without the file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void storeUser(const char* userJson, bool withId = true)
    {
        auto user = nlohmann::ordered_json::parse(userJson);
        if (withId)
            user["id"] = 7;
        // The user is wrapped as {"data": {"user": ...}} before it is stored.
        storage.createUserSession({{"data", {{"user", user}}}});
    }
    // The screen shown now: "splash", "list" or "login".
    QString screen() const { return static_cast<QLabel*>(navigator.topWidget())->text(); }
    // The most recently created player is taken to be the one playing the tune.
    FakeAudioPlayer& tunePlayer() const { return *players.players().back(); }

    FakeStores stores;
    LocalSfStorage storage;
    QTemporaryDir support;
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeSplashSources sources;
    QWidget root;
    StackNavigator navigator{root};
    // Declared last, the controller is destroyed first, while the scheduler, navigator and fakes
    // it uses still exist.
    std::unique_ptr<SplashScreenController> splash;
};

TEST_F(SplashScreenControllerTest, WithoutCourseTheNextScreenFollowsOneSecondAfterStart)
{
    start();
    EXPECT_TRUE(tunePlayer().playedBytes().empty());
    EXPECT_TRUE(sources.sideAudioRequests.isEmpty());
    // The move to the next screen happens exactly at 1000 ms: at 999 ms the splash is still shown.
    scheduler.advance(999);
    EXPECT_EQ(screen(), "splash");
    scheduler.advance(1);
    EXPECT_EQ(screen(), "login");
    EXPECT_EQ(navigator.routeNames(), QStringList{""});
    EXPECT_EQ(tunePlayer().state(), PlayerState::released);
}

TEST_F(SplashScreenControllerTest, TunePlaysToItsEndBeforeTheWait)
{
    storage.changeCourseLanguage("EN_KN");
    storeTune("(EN_KN)/Tavrin-Data(EN_KN)/english_typing_kannada_instructions");
    storeUser(R"({"user_type": "Individual"})");
    start();
    EXPECT_EQ(sources.tuneRequests, QStringList{"EN_KN"});
    EXPECT_EQ(sources.sideAudioRequests, QStringList{"EN_KN"});
    ASSERT_EQ(tunePlayer().playedBytes().size(), 1u);
    EXPECT_EQ(tunePlayer().playedBytes().front(), "tune bytes");

    // Eight seconds pass with the tune still playing; the one-second wait only begins once
    // playback ends.
    scheduler.advance(8000);
    EXPECT_EQ(screen(), "splash");
    tunePlayer().finishPlaying();
    scheduler.advance(999);
    EXPECT_EQ(screen(), "splash");
    scheduler.advance(1);
    EXPECT_EQ(screen(), "list");
    EXPECT_EQ(navigator.routeNames(), QStringList{"Lesson list screen"});
    EXPECT_EQ(tunePlayer().state(), PlayerState::released);
    EXPECT_EQ(sources.logouts, 0);
}

TEST_F(SplashScreenControllerTest, TuneThatCannotPlayLeadsOnOneSecondLater)
{
    const struct {
        const char* name;
        const char* course;
        QString tune;
        QString tuneError;
        QString playError;
    } cases[] = {
        {"unknown course", "FR", "tune.mp3", "", ""},
        {"missing file", "HI", "other.mp3", "", ""},
        {"no tune configured", "HI", "", "", ""},
        {"database error", "HI", "tune.mp3", "no such table", ""},
        {"playback fails", "HI", "tune.mp3", "", "cannot decode"},
    };
    // Only the HI tune exists, so "FR" has no file, and "other.mp3" names a file that is not
    // there.
    storeTune("(HI)/Tavrin-Data(HI)/hindi");
    for (const auto& c : cases) {
        LogCapture log;
        navigator.pushAsOnlyRoute(Route::page("", [] { return std::make_unique<QLabel>("splash"); }));
        storage.changeCourseLanguage(c.course);
        sources.tune = c.tune;
        sources.tuneError = c.tuneError;
        players.failNewPlayersWith(c.playError);
        // The previous controller is destroyed before a new one starts, so its timers cannot move
        // this case's screen.
        splash.reset();
        start();
        scheduler.advance(999);
        EXPECT_EQ(screen(), "splash") << c.name;
        scheduler.advance(1);
        EXPECT_EQ(screen(), "login") << c.name;
        // Each failure kind must produce the log line exactly once.
        EXPECT_EQ(log.lines(LogChannel::Developer).filter("Exception accur in playing aap starting tune in splash screen ").size(), 1)
            << c.name;
    }
}

TEST_F(SplashScreenControllerTest, InstituteUserIsLoggedOutEvenWhenTheServerLogoutFails)
{
    const struct {
        const char* user;
        bool loggedOut;
        const char* screen;
    } cases[] = {
        {R"({"user_type": "institute"})", true, "login"},
        {R"({"user_type": "Institute"})", true, "login"},
        {R"({"user_type": "INDIVIDUAL"})", false, "list"},
        {R"({"user_type": "individual"})", false, "list"},
        {R"({"name": "no type"})", false, "list"},
    };
    for (const auto& c : cases) {
        navigator.pushAsOnlyRoute(Route::page("", [] { return std::make_unique<QLabel>("splash"); }));
        storeUser(c.user);
        sources.logouts = 0;
        splash.reset();
        start();
        // The logout is requested when the wait ends, and the splash stays until the logout
        // callback runs.
        scheduler.advance(1000);
        EXPECT_EQ(sources.logouts, c.loggedOut ? 1 : 0) << c.user;
        if (c.loggedOut) {
            EXPECT_EQ(screen(), "splash") << c.user;
            sources.pendingLogout();  // the server refused; the local session ends all the same
        }
        EXPECT_EQ(screen(), c.screen) << c.user;
        // After the callback the local session and user object are gone, whatever the server
        // answered.
        EXPECT_EQ(storage.isUserSessionLive(), !c.loggedOut) << c.user;
        EXPECT_EQ(storage.getUserObject().has_value(), !c.loggedOut) << c.user;
    }
}

TEST_F(SplashScreenControllerTest, FailingSideSoundsAreOnlyLogged)
{
    LogCapture log;
    storage.changeCourseLanguage("MR");
    sources.sideAudioError = "database locked";
    start();
    // A side-audio failure is logged and does not change the usual one-second move to login.
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("Exception occur in splash screen database locked"));
    scheduler.advance(1000);
    EXPECT_EQ(screen(), "login");
}

TEST_F(SplashScreenControllerTest, NothingHappensAfterTheSplashIsReleased)
{
    storage.changeCourseLanguage("HI");
    storeTune("(HI)/Tavrin-Data(HI)/hindi");
    start();
    auto player = players.players().front();
    splash.reset();
    // Destroying the controller releases its player and cancels the pending move, so five seconds
    // later the splash is still shown.
    EXPECT_EQ(player->state(), PlayerState::released);
    scheduler.advance(5000);
    EXPECT_EQ(screen(), "splash");
}

}  // namespace
