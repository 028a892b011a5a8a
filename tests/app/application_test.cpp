/*
 * Tests Application start-up against fake platform services: the wake lock and window size it
 * sets, the splash-to-login sequence driven by a virtual scheduler, and that the splash defers the
 * database and audio player until pending tasks run. It also checks that display-theme settings
 * reach the root widget's palette and font.
 */
#include "application.h"

#include "home/data/datasource/remote_datasource.h"
#include "support/accessibility_probe.h"
#include "support/fake_audio_player.h"
#include "support/fake_force_update_source.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/virtual_scheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    // TAVRINEX_SUPPORT_DIR points at this fixture's temporary folder, which is where the database
    // file appears. services gets a pointer to each fake, and every fake is declared before
    // services, so each one outlives it.
    ApplicationTest()
    {
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        window.place({10, 10, 1280, 720});
        services.scheduler = &scheduler;
        services.audioPlayers = &players;
        services.speech = &speech;
        services.windowManager = &window;
        services.screenWakeLock = &wakeLock;
        services.urlOpener = &urlOpener;
        services.packageInfo = &packageInfo;
        root.resize(1280, 720);
        showActive(root);
    }
    // Unset on teardown so the variable doesn't carry into later tests in the same process.
    ~ApplicationTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    QTemporaryDir support;
    FakeStores stores;
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeWindowManager window;
    FakeScreenWakeLock wakeLock;
    FakeUrlOpener urlOpener;
    FakePackageInfo packageInfo;
    PlatformServices services;
    QWidget root;
};

TEST_F(ApplicationTest, StartsAwakeAtItsFirstSizeAndLeadsFromTheSplashToTheLoginScreen)
{
    // Construction alone requests the wake lock once and makes the initial 1280x720 size the
    // minimum, without moving or resizing the window.
    Application application(services, root);
    EXPECT_EQ(wakeLock.requests(), 1);
    EXPECT_EQ(window.minimumSize(), std::make_pair(1280, 720));
    EXPECT_EQ(window.bounds(), (WindowBounds{10, 10, 1280, 720}));

    // Running pending tasks shows the splash with its text element focused. One more second brings
    // the login form with the username field focused, while the navigator still lists a single
    // route.
    scheduler.runPending();
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Tavrin", true}));
    scheduler.advance(1000);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "*Username with star", true}));
    EXPECT_EQ(application.navigator().routeNames(), QStringList{""});
}

TEST_F(ApplicationTest, TheSplashOpensNeitherTheDatabaseNorAPlayerBeforeTheFirstFrame)
{
    HomeRemoteDatasource::instance().close();  // the file opens again in this test's folder
    LocalSfStorage().changeCourseLanguage("HI");
    const QString database = support.filePath("tavrin_database_client_release_2");
    // Right after construction no player exists and the database file is absent; only the first
    // runPending creates one player and the file.
    Application application(services, root);
    EXPECT_TRUE(players.players().empty());
    EXPECT_FALSE(QFile::exists(database));

    scheduler.runPending();
    EXPECT_EQ(players.players().size(), 1u);
    EXPECT_TRUE(QFile::exists(database));
    // Closing again releases the database before the fixture deletes its folder.
    HomeRemoteDatasource::instance().close();
}

TEST_F(ApplicationTest, DisplayThemeIsAppliedAtStartAndOnEveryChange)
{
    Application application(services, root);
    // Before any change the stored defaults are a 26 px font in black on white, and the root
    // already shows them.
    EXPECT_EQ(LocalSfStorage().getFontSize(), 26.0);
    EXPECT_EQ(LocalSfStorage().getForegroundColor(), "black");
    EXPECT_EQ(LocalSfStorage().getBackgroundColor(), "white");
    EXPECT_EQ(root.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(root.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(root.font().pixelSize(), 26);

    // The root updates with no scheduler step: the first colour becomes the window background, the
    // second the placeholder text, and the font drops to 18 px.
    application.theme().setColors(ThemeColors::grey, ThemeColors::white);
    application.theme().setFontSize(18);
    EXPECT_EQ(root.palette().color(QPalette::Window), QColor(0xFF9E9E9E));
    EXPECT_EQ(root.palette().color(QPalette::PlaceholderText), QColor(Qt::white));
    EXPECT_EQ(root.font().pixelSize(), 18);
}

}  // namespace
