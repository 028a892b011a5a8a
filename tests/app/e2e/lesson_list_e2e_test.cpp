// The whole application from its first screen, driven by key events through its real widgets
// against the fake server: the program's HTTP client is set up from the environment, as the
// program's is, so this folder runs as a test program of its own.
#include "application.h"

#include "core/util/content/content_file.h"
#include "fake_server/sample_account.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "platform/app_directories.h"
#include "platform/qt_file_downloader.h"
#include "support/accessibility_probe.h"
#include "support/event_loop_wait.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QFile>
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

class LessonListEndToEndTest : public ::testing::Test {
protected:
    LessonListEndToEndTest()
    {
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        window.place({10, 10, 1280, 720});
        root.resize(1280, 720);
        showActive(root);
    }
    ~LessonListEndToEndTest() override { qunsetenv("TAVRINEX_SUPPORT_DIR"); }

    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    // Lets the network, the workers and virtual time go on; the speech ends what it says.
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            scheduler.advance(20);
            for (const auto& engine : speech.engines()) {
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            }
            return done();
        }, std::chrono::seconds(120));
    }

    static QByteArray extractedLessonName(const QString& fileName)
    {
        const QString folder = *courseContentFolder(AppDirectories::applicationSupport(), QStringLiteral("hi"),
                                                    {QStringLiteral("lessons"), QStringLiteral("audios"),
                                                     QStringLiteral("names")});
        QFile file(toFileSystemPath(folder + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    fake::FakeServer& server = serverForTheProgram();
    QTemporaryDir support;
    FakeStores stores;
    VirtualScheduler scheduler;
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeKeyboard keyboard;
    FakeWindowManager window;
    FakeScreenWakeLock wakeLock;
    FakeUrlOpener urlOpener;
    FakePackageInfo packageInfo;
    QtFileDownloader downloader{scheduler};
    PlatformServices services{.scheduler = &scheduler,
                              .fileDownloader = &downloader,
                              .keyboard = &keyboard,
                              .audioPlayers = &players,
                              .speech = &speech,
                              .windowManager = &window,
                              .screenWakeLock = &wakeLock,
                              .urlOpener = &urlOpener,
                              .packageInfo = &packageInfo};
    QWidget root;
};

TEST_F(LessonListEndToEndTest, AFirstStartLogsInChoosesHindiHearsTheDownloadAndTheNameOfTheRowArrowedTo)
{
    Application application(services, root);
    scheduler.runPending();
    scheduler.advance(1000);  // the splash waits a second without a course
    type(fake::sampleAccount.userName);
    press(Qt::Key_Down);
    type(fake::sampleAccount.password);
    press(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
    ASSERT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Course Language Option", true}));

    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::ComboBox, "Hindi", true}));
    press(Qt::Key_Tab);
    press(Qt::Key_Return);

    ASSERT_EQ(application.navigator().depth(), 1);
    auto& screen = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(runUntil([&] { return screen.rowsView() && screen.rowsView()->row(9); }));
    QStringList spoken;
    for (const auto& engine : speech.engines())
        spoken += engine->spokenTexts();
    EXPECT_TRUE(spoken.contains("100 %"));
    EXPECT_EQ(server.requests("GET", "dictionary/lessons").size(), 1U);

    ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() == screen.rowsView()->row(0); }));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), screen.rowsView()->row(2));
    const auto& namePlayer = *players.players().back();
    scheduler.advance(100);
    const QByteArray third = extractedLessonName(QStringLiteral("lesson_name_1003.wav"));
    ASSERT_FALSE(third.isEmpty());
    EXPECT_EQ(namePlayer.playedBytes().back(), third);
}

}  // namespace
