#pragma once

#include "core/util/content/content_file.h"
#include "core/util/http/dio_handler.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"
#include "platform/app_directories.h"
#include "platform/qt_file_downloader.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/fake_file_downloader.h"
#include "support/fake_text_to_speech.h"
#include "support/qstring_printer.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tavrinex::testing {

inline const QString course = QStringLiteral("HI");

// A record by its one true flag besides `started`: "failure" when there is none, "empty" when
// nothing is started.
inline QString stageOf(const FetchDataFromServerState& record)
{
    if (!record.started())
        return QStringLiteral("empty");
    const std::pair<bool, const char*> flags[] = {
        {record.fetchingLessons(), "fetchingLessons"},         {record.savingLessons(), "savingLessons"},
        {record.fetchingOtherMaster(), "fetchingOtherMaster"}, {record.savingOtherMaster(), "savingOtherMaster"},
        {record.loadingLocalLessons(), "loadingLocalLessons"}, {record.wipingOldData(), "wipingOldData"},
        {record.lessonsReady(), "ready"},                      {record.fetchingMediaUrl(), "fetchingMediaUrl"},
        {record.downloadingMedia(), "downloadingMedia"},       {record.extractingMedia(), "extractingMedia"},
        {record.zipFileError(), "zipFileError"},               {record.readingOfflineData(), "readingOfflineData"}};
    QStringList named;
    for (const auto& [set, name] : flags)
        if (set)
            named << QString::fromLatin1(name);
    return named.isEmpty() ? QStringLiteral("failure") : named.join(u'+');
}

// The lesson list's content sync over this test's database file, the shared fake server, the
// real archive downloader (or a fake one) and virtual time, with the lesson list screen on the
// navigator for the no-internet dialog. Records every published stage and every ready-list call.
class ContentSyncTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        sharedTestServer().reset();
        Constants::resetLessonSession();
        LocalSfStorage().changeCourseLanguage(course);
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
        NavigationService::setNavigator(&navigator);
        DioHandler::shared().setPlatform(&scheduler, nullptr);
    }
    void TearDown() override
    {
        stageSubscription = {};
        sync.reset();
        NavigationService::setNavigator(nullptr);
        DioHandler::shared().setPlatform(nullptr, nullptr);
        Constants::resetLessonSession();
        DatabaseTest::TearDown();
    }

    // A new sync in place of the last one; its ready-list step ends at once unless told to wait.
    void start(FileDownloader& archiveDownloader, bool listStepEnds = true,
               ContentSyncSettings settings = ContentSyncSettings::build())
    {
        stageSubscription = {};
        sync.reset();
        sync = std::make_unique<LessonListContentSync>(
            LessonListContentSync::Services{repository, scheduler, speech, archiveDownloader, DioHandler::shared()},
            LessonListContentSync::Hooks{[this, listStepEnds](bool reload, std::function<void()> done) {
                                             reloads.push_back(reload);
                                             if (listStepEnds)
                                                 done();
                                         },
                                         [this] {
                                             if (onOfflineContentSource)
                                                 onOfflineContentSource();
                                         }},
            std::move(settings));
        stageSubscription =
            sync->fetchDataFromServerState.subscribe([this](const FetchDataFromServerState& record) {
                stages << stageOf(record);
            });
    }
    void start() { start(downloader); }

    // Runs the UI thread (real network, workers, virtual-time tasks due now) until `done` holds.
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil(
            [&] {
                scheduler.runPending();
                return done();
            },
            std::chrono::seconds(60));
    }

    // Stores the sample course through a whole sync, then forgets what that run published.
    void storeCourse()
    {
        start();
        bool finished = false;
        sync->syncDataOnlineFromServer(course, [&] { finished = true; });
        ASSERT_TRUE(runUntil([&] { return finished; }));
        ASSERT_EQ(stages.last(), "ready");
        stages.clear();
        reloads.clear();
        sharedTestServer().reset();
    }

    qint64 storedLessons()
    {
        return std::get<qint64>(database()
                                    .database()
                                    .query(QStringLiteral("SELECT COUNT(*) AS n FROM lesson_table"), {})
                                    .at(0)
                                    .value(QStringLiteral("n")));
    }

    bool dialogShown() const { return navigator.depth() == 2; }
    void press(const QString& label) const
    {
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>())
            if (button->text() == label)
                QTest::keyClick(button, Qt::Key_Space);
    }

    QString archivePath() const
    {
        const QString support = AppDirectories::applicationSupport();
        return toFileSystemPath(courseArchiveFolder(support, course) + courseArchiveFileName(course));
    }

    VirtualScheduler scheduler;
    HomeRepository repository{database(), scheduler};
    FakeTextToSpeech speech;
    QtFileDownloader downloader{scheduler};
    QWidget root;
    StackNavigator navigator{root};
    std::unique_ptr<LessonListContentSync> sync;
    Subscription stageSubscription;
    QStringList stages;
    std::vector<bool> reloads;
    // What the content source "offline" starts.
    std::function<void()> onOfflineContentSource;
};

}  // namespace tavrinex::testing
