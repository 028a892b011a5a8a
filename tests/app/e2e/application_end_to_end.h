#pragma once

// The whole application from its first screen, driven by key events through its real widgets
// against the fake server. The program's HTTP client is set up from the environment, as the
// program's is, so this folder runs as a test program of its own.
#include "application.h"

#include "core/util/content/content_file.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/content_job_runner.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "platform/app_directories.h"
#include "support/event_loop_wait.h"

#include <QFile>

#include "fake_server/sample_account.h"
#include "platform/qt_file_downloader.h"
#include "support/accessibility_probe.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_stores.h"
#include "support/fake_text_to_speech.h"
#include "support/fake_window_services.h"
#include "support/manual_clock.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tavrinex::testing {

// Started before the first application sets up the process's HTTP client from the environment.
inline fake::FakeServer& serverForTheProgram()
{
    static auto* server = [] {
        auto* started = new fake::FakeServer(testApiKey);
        qputenv("TAVRINEX_SERVER_URL", QByteArray::fromStdString(started->baseUrl()));
        qputenv("TAVRINEX_API_KEY", testApiKey);
        return started;
    }();
    return *server;
}

// The application's services over the fakes (a real downloader), a support folder of its own
// and the window the application is built in.
class ApplicationEndToEndTest : public ::testing::Test {
protected:
    ApplicationEndToEndTest()
    {
        qputenv("TAVRINEX_SUPPORT_DIR", support.path().toUtf8());
        window.place({10, 10, 1280, 720});
        root.resize(1280, 720);
        showActive(root);
    }
    ~ApplicationEndToEndTest() override
    {
        // A sync the test left may still run on a worker that answers to this scheduler.
        stopContentJobs();
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }

    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // From the splash screen (a first start: no course) to a sample account's login sent.
    void logInWithTheSampleAccount(const fake::SampleAccount& account = fake::sampleAccount)
    {
        scheduler.runPending();
        scheduler.advance(1000);  // the splash waits a second without a course
        type(account.userName);
        press(Qt::Key_Down);
        type(account.password);
        press(Qt::Key_Return);
    }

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

    bool runUntilFocusedOn(const QString& name)
    {
        return runUntil([&] { return focusedElement().name == name; });
    }
    // Moves the focus on by Tab, or back by Shift+Tab, until it reaches the element; at most
    // `steps` presses.
    static bool tabTo(const QString& name, int steps = 60)
    {
        for (int step = 0; step < steps && focusedElement().name != name; ++step)
            press(Qt::Key_Tab);
        return focusedElement().name == name;
    }
    static bool shiftTabTo(const QString& name, int steps = 60)
    {
        for (int step = 0; step < steps && focusedElement().name != name; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        return focusedElement().name == name;
    }

    // Lets virtual time run, every utterance and sound heard to its end as it comes.
    void runFor(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            scheduler.advance(20);
            // Copies: an ending sound may start the next on a new player or engine.
            for (const auto& engine : std::vector(speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(players.players()))
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
        }
    }
    // As runUntil, every sound heard to its end as well.
    bool hearUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            runFor(20);
            return done();
        }, std::chrono::seconds(120));
    }
    // Whether any player was given these bytes.
    bool played(const QByteArray& bytes) const
    {
        for (const auto& player : players.players())
            for (const QByteArray& sound : player->playedBytes())
                if (sound == bytes)
                    return true;
        return false;
    }
    static QByteArray fileAt(const QString& path)
    {
        QFile file(toFileSystemPath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The key a character is typed with, in the Hindi layout.
    static std::uint64_t keyFor(const char* character)
    {
        return KeyCodeMapping().keyCodeByLabel.value(QString::fromUtf8(character)).toULongLong();
    }

    // From the lesson list as it opens: Enter on the lesson's row, its welcome screen heard,
    // then Enter there; ends once the lesson's screen `screenName` is on top.
    void openLessonFromTheList(Application& application, int row, const QString& screenName)
    {
        ASSERT_TRUE(runUntil([&] {
            auto* list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
            return list && list->rowsView() && QApplication::focusWidget() == list->rowsView()->row(0);
        }));
        for (int down = 0; down < row; ++down)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        ASSERT_TRUE(runUntil([&] { return dynamic_cast<WelcomeToSubLEssonScreen*>(application.navigator().topWidget()); }));
        runFor(5000);
        keyboard.tap(QString(named_keys::enter).toULongLong());
        ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget()->objectName() == screenName; }));
    }

    // A file of the "HI" course as the download extracted it; empty when it is missing.
    static QByteArray extractedFile(const QStringList& subFolders, const QString& fileName)
    {
        const QString folder =
            *courseContentFolder(AppDirectories::applicationSupport(), QStringLiteral("hi"), subFolders);
        QFile file(toFileSystemPath(folder + fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // From the login to the course at `downs` below the prompt of the first-run course choice.
    void logInAndChooseCourse(int downs)
    {
        logInWithTheSampleAccount();
        ASSERT_TRUE(runUntil([&] { return QApplication::focusWidget() &&
                                          focusedElement().name == QStringLiteral("Course Language Option"); }));
        press(Qt::Key_Tab);
        for (int down = 0; down < downs; ++down)
            press(Qt::Key_Down);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
    }
    // From the login to the "HI" course's lessons on the lesson list.
    void logInAndChooseHindi() { logInAndChooseCourse(2); }
    // From the login to the English course with Marathi instructions ("EN_MR").
    void logInAndChooseEnglishMarathi() { logInAndChooseCourse(3); }

    fake::FakeServer& server = serverForTheProgram();
    QTemporaryDir support;
    FakeStores stores;
    VirtualScheduler scheduler;
    // Lessons count double presses on it.
    ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    FakeAudioPlayerFactory players{scheduler};
    FakeTextToSpeechFactory speech;
    FakeKeyboard keyboard;
    FakeWindowManager window;
    FakeScreenWakeLock wakeLock;
    FakeUrlOpener urlOpener;
    FakePackageInfo packageInfo;
    QtFileDownloader downloader{scheduler};
    PlatformServices services{.scheduler = &scheduler,
                              .clock = &clock,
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

}  // namespace tavrinex::testing
