// The progress pull of "Refresh Content" with progress the server has not acknowledged: the real
// sync from the fake server (lessons, configuration, archive), real HTTP and the database file.
#include "lesson_list_controller_fixture.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/common_functions/progress_row.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/qt_file_downloader.h"
#include "support/log_capture.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

const std::string progressRoute = "user_progress_trackings";
const fake::FakeAnswer serverError{500, R"({"message":"Internal server error"})"};

class LessonListProgressPullTest : public LessonListControllerTest {
protected:
    void SetUp() override
    {
        LessonListControllerTest::SetUp();
        archiveDownloader = &archives;
        openStoredCourse();
        ASSERT_FALSE(Constants::listOfLessonTableData.empty());
    }

    // The fourth lesson's first sub-lesson.
    static QString lessonId() { return QString::number(StoredLessonCourse::serverId(4)); }
    static QString subLessonId() { return StoredLessonCourse::subLessonId(4, 1); }

    // The sub-lesson's start, stored and sent as the welcome screen does; the server takes it.
    void startSubLesson()
    {
        const QDateTime started = QDateTime::fromSecsSinceEpoch(1714552200);
        const UserProgressTableData row{.lesson_id = lessonId(), .lesson_name = "Lesson 4", .language = "hi",
                                        .status = "in_progress", .sublesson_id = subLessonId(),
                                        .last_update_at_server = started, .last_update_at_local = started};
        HomeRemoteDatasource::instance().fillUserProgressTable(progressCompanionOf(row));
        bool sent = false;
        HomeRemoteDatasource::instance().saveCurrentSublessonProgressOnServer(
            {row}, [&](const Outcome<APIResponse>& outcome) { sent = outcome.hasValue() && outcome.value().success(); });
        ASSERT_TRUE(waitUntil([&] { return sent; }));
    }
    // The sub-lesson's end, saved as a lesson saves it, while the server fails the upload.
    void finishSubLessonWhileTheUploadFails()
    {
        sharedTestServer().enqueueAnswer("POST", progressRoute, serverError);
        Constants::activeLessonIndex = 3;
        bool saved = false;
        tavrinex::testing::LogCapture log;
        CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(true, subLessonId(), 90.0, 0, 12.0,
                                                                              [&] { saved = true; });
        ASSERT_TRUE(saved);
        // The lesson went on at once; the upload's failure comes behind it.
        ASSERT_TRUE(waitUntil([&] { return log.lines(LogChannel::Developer).join(u'\n').contains(QStringLiteral("stays unsent")); }));
    }
    void refreshContent()
    {
        const std::size_t listsAsked = sharedTestServer().requests("GET", progressRoute).size();
        controller->onPopupMenuItemSelected(QStringLiteral("Refresh Content"));
        ASSERT_TRUE(waitUntil(
            [&] {
                scheduler.runPending();
                return sharedTestServer().requests("GET", progressRoute).size() > listsAsked &&
                       !controller->userLessonProgressStatusListState.value().loading &&
                       !controller->fetchCurrentSublessonProgressState.value().busy &&
                       controller->contentSync().fetchDataFromServerState.value().lessonsReady();
            },
            std::chrono::seconds(60)));
    }

    std::vector<std::string> uploads() const
    {
        std::vector<std::string> bodies;
        for (const fake::RecordedRequest& request : sharedTestServer().requests("POST", progressRoute))
            bodies.push_back(request.body);
        return bodies;
    }
    // The device's rows of the sub-lesson, as "status language".
    QStringList subLessonRows() const
    {
        QStringList rows;
        for (const UserProgressTableData& row : HomeRemoteDatasource::instance().userProgressTable().select(
                 UserProgressTable::lesson_id == lessonId() && UserProgressTable::sublesson_id == subLessonId()))
            rows << row.status + u' ' + row.language;
        return rows;
    }

    QtFileDownloader archives{scheduler};
};

TEST_F(LessonListProgressPullTest, ARowSavedWhileTheUploadFailedIsOnTheServerAndTheComputerAfterRefreshContent)
{
    ASSERT_NO_FATAL_FAILURE(finishSubLessonWhileTheUploadFails());
    ASSERT_EQ(uploads().size(), 1u);
    ASSERT_EQ(subLessonRows(), QStringList{"completed hi"});

    ASSERT_NO_FATAL_FAILURE(refreshContent());

    // Sent again before the pull, exactly as it was sent the first time.
    const std::vector<std::string> sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_NE(sent[1].find(R"("status":"completed")"), std::string::npos);
    // The server's list, which replaced the device's progress, holds it; nothing is left to send.
    EXPECT_EQ(subLessonRows(), QStringList{"completed HI"});
    EXPECT_TRUE(HomeRemoteDatasource::instance().unsentProgressTable().select().empty());
}

TEST_F(LessonListProgressPullTest, ARowTheServerStillRefusesIsKeptOverTheServersRowsOfItsSubLessonUntilItIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(startSubLesson());
    ASSERT_NO_FATAL_FAILURE(finishSubLessonWhileTheUploadFails());

    // The second sending fails too: the server's "in_progress" row of the sub-lesson stays out,
    // while its other rows ("Home row") replace the device's.
    sharedTestServer().enqueueAnswer("POST", progressRoute, serverError);
    ASSERT_NO_FATAL_FAILURE(refreshContent());
    EXPECT_EQ(uploads().size(), 3u);
    EXPECT_EQ(subLessonRows(), QStringList{"completed hi"});
    EXPECT_EQ(HomeRemoteDatasource::instance().userProgressTable().select(UserProgressTable::lesson_id == "3").size(), 1u);
    EXPECT_EQ(HomeRemoteDatasource::instance().unsentProgressTable().select().size(), 1u);

    ASSERT_NO_FATAL_FAILURE(refreshContent());
    const std::vector<std::string> sent = uploads();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[3], sent[1]);
    EXPECT_EQ(subLessonRows(), QStringList{"completed HI"});
    EXPECT_TRUE(HomeRemoteDatasource::instance().unsentProgressTable().select().empty());
}

TEST_F(LessonListProgressPullTest, ProgressLeftUnsentGoesAtTheNextStartWithoutARefresh)
{
    ASSERT_NO_FATAL_FAILURE(finishSubLessonWhileTheUploadFails());
    controller.reset();

    open();

    ASSERT_TRUE(waitUntil([&] {
        scheduler.runPending();
        return HomeRemoteDatasource::instance().unsentProgressTable().select().empty();
    }));
    const std::vector<std::string> sent = uploads();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], sent[0]);
}

}  // namespace
