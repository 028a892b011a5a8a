// The whole application from its first screen, driven by key events through its real widgets
// against the fake server: the program's HTTP client is set up from the environment, as the
// program's is, so this folder runs as a test program of its own.
#include "application.h"

#include "fake_server/sample_account.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// Started before the first application sets up the process's HTTP client from the environment.
fake::FakeServer& serverForTheProgram()
{
    static auto* server = [] {
        auto* started = new fake::FakeServer(testApiKey);
        qputenv("TAVRINEX_SERVER_URL", QByteArray::fromStdString(started->baseUrl()));
        qputenv("TAVRINEX_API_KEY", testApiKey);
        return started;
    }();
    return *server;
}

class LoginScreenEndToEndTest : public ::testing::Test {
protected:
    LoginScreenEndToEndTest()
    {
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        window.place({10, 10, 1280, 720});
        root.resize(1280, 720);
        showActive(root);
    }
    ~LoginScreenEndToEndTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    fake::FakeServer& server = serverForTheProgram();
    QTemporaryDir support;
    FakeStores stores;
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeWindowManager window;
    FakeScreenWakeLock wakeLock;
    FakeUrlOpener urlOpener;
    FakePackageInfo packageInfo;
    PlatformServices services{.scheduler = &scheduler,
                              .audioPlayers = &players,
                              .speech = &speech,
                              .windowManager = &window,
                              .screenWakeLock = &wakeLock,
                              .urlOpener = &urlOpener,
                              .packageInfo = &packageInfo};
    QWidget root;
};

TEST_F(LoginScreenEndToEndTest, TheSampleAccountTypedOnTheLoginScreenReachesTheLessonList)
{
    Application application(services, root);
    scheduler.runPending();
    scheduler.advance(1000);  // the splash waits a second without a course
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "*Username with star", true}));

    type(fake::sampleAccount.userName);
    press(Qt::Key_Down);
    ASSERT_EQ(focusedElement().name, "*Password with star");
    type(fake::sampleAccount.password);
    press(Qt::Key_Return);

    ASSERT_TRUE(waitUntil([&] { return application.navigator().routeNames() == QStringList{"Lesson list screen"}; }));
    EXPECT_EQ(server.requests("POST", "sessions/login").size(), 1U);
    EXPECT_EQ(LocalSfStorage().fetchCurrentActiveUserId(), 7);
}

}  // namespace
