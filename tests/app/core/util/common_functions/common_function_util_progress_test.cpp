/*
 * Tests how CommonFunctionUtil works out a lesson's resume point and percentage from stored
 * progress, and how it saves a finished run. A save first writes the progress row and runs its
 * completion callback, then queues an upload to user_progress_trackings that is sent one request
 * at a time. The tests share state through Constants, the util singleton with its injectable
 * clock, and one fake server. For that reason SetUp clears the recorded requests and TearDown
 * resets the lists, the active index and the clock. Helpers build a lesson, record a completion,
 * save and wait, and collect the uploaded rows.
 */
#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/unwritable_storage_error.h"
#include "support/database_test.h"
#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/manual_clock.h"
#include "support/table_rows.h"
#include "support/test_server.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using testing::insertRow;

// Every test uses this one shared instance, which is why the clock and Constants are reset after
// each test.
CommonFunctionUtil& util() { return CommonFunctionUtil::shared(); }

// These two builders fix which kind of value the expectation holds, so each check covers whether
// an integer or a real comes back, as well as the number.
IntegerOrReal integer(qint64 value) { return value; }
IntegerOrReal real(double value) { return value; }

class LessonProgressTest : public testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The server is shared by all tests, so requests from earlier tests are cleared here;
        // otherwise uploaded() would count them.
        server.reset();
        LocalSfStorage().changeCourseLanguage("MR");
    }
    void TearDown() override
    {
        Constants::subLessonList = {};
        Constants::listOfLessonTableData = {};
        Constants::activeLessonIndex = 0;
        // Drops any manual clock a test installed. That clock is a local of the test and is gone
        // once the test ends.
        util().setClock(nullptr);
        DatabaseTest::TearDown();
    }

    // Lesson "L1" with sub-lessons "S1" ... "S<count>", in the database and as the running list.
    void lessonOf(int count)
    {
        // Cleared first because the table-driven test calls this once per case with a different
        // count.
        database().database().execute(u"DELETE FROM sub_lesson_table"_s);
        std::vector<SubLessonTableData> list;
        for (int i = 1; i <= count; ++i) {
            const QString id = u"S%1"_s.arg(i);
            insertRow<SubLessonTable>(database().database(),
                                      {{"server_id", id}, {"lesson_id", "L1"}, {"course_language_id", "MR"}});
            // The same sub-lessons, in the same order, become the running list that the percentage
            // is measured against.
            list.push_back({.serverId = id, .lessonId = "L1", .courseLanguageId = "MR"});
        }
        Constants::subLessonList = list;
    }
    void completedOn(const QString& subLessonId)
    {
        // A completed row stamped now is the newest record, and the resume index follows it:
        // completing S2 of five resumes at index 2.
        database().userProgressTable().insert(UserProgressTableCompanion{
            .lesson_id = "L1", .lesson_name = "", .language = "mr", .status = "completed", .sublesson_id = subLessonId,
            .lesson_completed = 0, .last_update_at_server = QDateTime::currentDateTime(),
            .last_update_at_local = QDateTime::currentDateTime(), .speed = 0.0, .accuracy = 0.0, .score = 0.0});
    }
    // Saves, and waits for the save to complete and for the server to take its upload.
    void save(bool lessonCompleted, const QString& subLessonId, double accuracy, double score, double speed,
              const std::function<void()>& whileSaving = {})
    {
        bool done = false;
        util().saveCurrentUserProgressOnServerAndDatabase(lessonCompleted, subLessonId, accuracy, score, speed,
                                                          [&done] { done = true; });
        // whileSaving runs after the save call has returned but before the upload ends, so a test
        // can change state while an upload is still pending.
        if (whileSaving)
            whileSaving();
        ASSERT_TRUE(testing::waitUntil([&] { return done; }));
        // Waiting for the unsent queue to empty, and not only for done, is what makes the upload
        // appear in server.requests.
        ASSERT_TRUE(testing::waitUntil([] { return database().unsentProgressTable().select().empty(); }));
    }
    std::vector<nlohmann::json> uploaded() const
    {
        std::vector<nlohmann::json> rows;
        // Each POST body holds a data array. Rows from all requests are flattened in request
        // order.
        for (const auto& request : server.requests("POST", "user_progress_trackings")) {
            const auto body = nlohmann::json::parse(request.body);
            for (const auto& row : body["data"])
                rows.push_back(row);
        }
        return rows;
    }

    // This is a reference, so reset() in SetUp clears the same server that uploaded() reads.
    fake::FakeServer& server = testing::sharedTestServer();
};

TEST_F(LessonProgressTest, ResumeIndexAndPercentageFollowTheNewestRecord)
{
    // The index is the zero-based resume point and the percentage is index / count * 100. Two of
    // five gives 40 and one of three gives 33.33. Completing the last sub-lesson (S5 of 5, or S1
    // of 1) wraps to index 0 and 0 percent.
    const struct {
        int subLessons;
        const char* completedLast;  // none: no progress
        int index;
        IntegerOrReal percentage;
    } cases[] = {
        {5, nullptr, 0, integer(0)},  {5, "S2", 2, integer(40)},     {3, "S1", 1, real(33.33)},
        {20, "S11", 11, real(55.0)},  {5, "S5", 0, integer(0)},     {1, "S1", 0, integer(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.subLessons << " sub-lessons, last completed "
                                          << (c.completedLast ? c.completedLast : "none"));
        // Clears the previous case's progress, so the newest record is the one this case adds.
        database().deleteAllProgressAfterLogout();
        lessonOf(c.subLessons);
        if (c.completedLast)
            completedOn(c.completedLast);
        EXPECT_EQ(util().getCurrentLessonSublessonIndex("L1"), c.index);
        EXPECT_EQ(util().getCurrentLessonProgressInPercentage("L1"), c.percentage);
    }
}

TEST_F(LessonProgressTest, NothingKnownGivesZero)
{
    lessonOf(3);
    // The percentage is read from where S2 of L1 sits in the running list. Each case below lacks
    // that entry: the list is empty, skips S2, or has S2 under L7.
    completedOn("S1");  // resumes at S2
    const struct {
        const char* name;
        std::vector<SubLessonTableData> running;
    } cases[] = {
        {"no running sub-lessons", {}},
        {"resume point not in the running list", {{.serverId = "S1", .lessonId = "L1"}, {.serverId = "S3", .lessonId = "L1"}}},
        {"running list of another lesson", {{.serverId = "S2", .lessonId = "L7"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::subLessonList = c.running;
        EXPECT_EQ(util().getCurrentLessonProgressInPercentage("L1"), integer(0));
    }
    // L9 has no sub-lessons in the table, and the index falls back to 0.
    EXPECT_EQ(util().getCurrentLessonSublessonIndex("L9"), 0);  // a lesson without sub-lessons
}

TEST(CleanDouble, WholeValuesBecomeIntegersOthersKeepTwoDecimals)
{
    // Values are rounded to two decimals: 2/3 gives 0.67 and 200/3 gives 66.67. Only exact whole
    // values become integers. 11.0 / 20 * 100 is not exactly 55 in double arithmetic, so it stays
    // a real 55.0.
    const std::pair<double, IntegerOrReal> cases[] = {
        {40.0, integer(40)},     {0.0, integer(0)},       {12.5, real(12.5)},
        {2.0 / 3, real(0.67)},   {200.0 / 3, real(66.67)}, {11.0 / 20 * 100, real(55.0)},
    };
    for (const auto& [value, clean] : cases)
        EXPECT_EQ(CommonFunctionUtil::cleanDouble(value), clean) << value;
}

TEST_F(LessonProgressTest, SaveCompletesTheRunLocallyThenUploadsIt)
{
    // The lesson saved is the one at activeLessonIndex in this list, here 0, which gives L1 and
    // its name.
    Constants::listOfLessonTableData = {{.serverId = "L1", .name = "Home row"}, {.serverId = "L2", .name = "Top row"}};
    database().fillUserProgressTable({.lesson_id = "L1", .lesson_name = "Home row", .language = "mr",
                                      .status = "in_progress", .sublesson_id = "S2", .lesson_completed = 0,
                                      .last_update_at_server = QDateTime::fromSecsSinceEpoch(1714552200),
                                      .last_update_at_local = QDateTime::fromSecsSinceEpoch(1714552200),
                                      .speed = 0.0, .accuracy = 0.0, .score = 0.0});

    // The learner is in the next lesson before the upload ends.
    save(true, "S2", 90, 80, 30, [] { Constants::activeLessonIndex = 1; });

    // Still one row: the existing L1 row is brought up to date rather than a second row added.
    // Moving the index to L2 during the save did not move the progress to L2.
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].lesson_id, "L1");
    EXPECT_EQ(rows[0].status, "completed");
    EXPECT_EQ(rows[0].lesson_completed, 1);
    EXPECT_GT(rows[0].last_update_at_local, QDateTime::fromSecsSinceEpoch(1714552200));
    EXPECT_EQ(rows[0].speed, 0.0);  // the run keeps the figures it started with
    // Unlike the table, the upload carries the run's speed and accuracy, and lesson_completed is
    // sent as a JSON boolean.
    const auto sent = uploaded();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]["lesson_id"], "L1");
    EXPECT_EQ(sent[0]["sub_lesson_id"], "S2");
    EXPECT_EQ(sent[0]["status"], "completed");
    EXPECT_EQ(sent[0]["lesson_completed"], true);
    EXPECT_EQ(sent[0]["speed"], 30.0);
    EXPECT_EQ(sent[0]["accuracy"], 90.0);
}

TEST_F(LessonProgressTest, EachSaveCarriesTheApplicationClocksTime)
{
    Constants::listOfLessonTableData = {{.serverId = "L1", .name = "Home row"}};
    // The start time ends in 123 milliseconds, so the whole-second truncation in the table is
    // visible.
    testing::ManualClock clock(WallTime(std::chrono::milliseconds(1'714'552'200'123)));
    util().setClock(&clock);
    save(false, "S1", 0, 0, 0);
    // Advancing 90 minutes adds 5,400 seconds: 1,714,552,200 + 5,400 = 1,714,557,600, the second
    // row's expected time.
    clock.advance(std::chrono::minutes(90));
    save(true, "S2", 0, 0, 0);

    // The table keeps whole seconds; the upload keeps the milliseconds.
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 2U);
    const struct {
        qint64 seconds;
        const char* sent;
    } expected[] = {{1'714'552'200, "2024-05-01 08:30:00.123Z"}, {1'714'557'600, "2024-05-01 10:00:00.123Z"}};
    const auto sent = uploaded();
    ASSERT_EQ(sent.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].last_update_at_local, QDateTime::fromSecsSinceEpoch(expected[i].seconds));
        // Both table timestamps take the clock's time cut to whole seconds.
        EXPECT_EQ(rows[i].last_update_at_server, QDateTime::fromSecsSinceEpoch(expected[i].seconds));
        EXPECT_EQ(sent[i]["created_time"], expected[i].sent);
    }
}

TEST_F(LessonProgressTest, ASaveCompletesOnceOnTheDeviceBeforeTheServerAnswersAndUploadsInOrder)
{
    Constants::listOfLessonTableData = {{.serverId = "L1", .name = "Home row"}};
    int completions = 0;
    // Three saves run back to back, with no event loop turn in between.
    for (const char* subLesson : {"S1", "S2", "S3"})
        util().saveCurrentUserProgressOnServerAndDatabase(true, subLesson, 90, 0, 20, [&] { ++completions; });

    // No answer can have come yet: the next sub-lesson never waits for the server.
    EXPECT_EQ(completions, 3);
    // Each run is held on the device twice: as its progress row, and as a queued unsent entry that
    // stays until the server takes it.
    EXPECT_EQ(database().userProgressTable().select().size(), 3U);
    EXPECT_EQ(database().unsentProgressTable().select().size(), 3U);

    // The uploads go on behind, one after the other, in the order saved.
    ASSERT_TRUE(testing::waitUntil([] { return database().unsentProgressTable().select().empty(); }));
    const auto requests = server.requests("POST", "user_progress_trackings");
    ASSERT_EQ(requests.size(), 3U);
    // Request i carries the i-th save's sub-lesson, one row per request, so uploads keep the order
    // in which they were saved.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(nlohmann::json::parse(requests[i].body)["data"][0]["sub_lesson_id"], "S" + std::to_string(i + 1));
}

TEST_F(LessonProgressTest, ASaveWaitingItsTurnWhenAnotherLearnerSignsInStaysUnsentForItsOwnLearner)
{
    Constants::listOfLessonTableData = {{.serverId = "L1", .name = "Home row"}};
    // The signed-in learner id is read from this preference. Learner 7 is in for the first two
    // saves.
    stores.preferences.set("user_id_client_release_2", std::int64_t(7));
    util().saveCurrentUserProgressOnServerAndDatabase(true, "S1", 90, 0, 20, [] {});
    util().saveCurrentUserProgressOnServerAndDatabase(true, "S2", 90, 0, 20, [] {});
    // Signed out and another learner in before the first upload's answer; theirs comes after.
    stores.preferences.set("user_id_client_release_2", std::int64_t(8));
    util().saveCurrentUserProgressOnServerAndDatabase(true, "S3", 90, 0, 20, [] {});

    // Collects the sub-lesson of each upload in request order. It is called again on every poll.
    const auto sent = [this] {
        QStringList subLessons;
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            subLessons << QString::fromStdString(nlohmann::json::parse(request.body)["data"][0]["sub_lesson_id"]);
        return subLessons;
    };
    // The wait ends once S3 is sent and one entry is left. S2 never leaves the queue, so waiting
    // for an empty queue would time out.
    ASSERT_TRUE(testing::waitUntil(
        [&] { return sent().contains("S3") && database().unsentProgressTable().select().size() == 1U; }));
    EXPECT_EQ(sent(), QStringList({"S1", "S3"}));
    const auto waiting = database().unsentProgressTable().select();
    ASSERT_EQ(waiting.size(), 1U);
    // S2 was queued for learner 7, but its turn came with learner 8 signed in. It was passed over
    // rather than sent under 8, and it stays queued with user id 7, while S3, saved under 8, went.
    EXPECT_EQ(waiting[0].user_id, std::optional<qint64>(7));
}

TEST_F(LessonProgressTest, SaveWithoutLessonsOrCourseStoresEmptyTexts)
{
    // The lesson list is empty here, left so by TearDown, and the course language preference is
    // removed. The save still writes a row, with empty lesson id, name and language.
    stores.preferences.remove("current_course_language_client_release_2");
    save(false, "S1", 0, 0, 0);

    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].lesson_id, "");
    EXPECT_EQ(rows[0].lesson_name, "");
    EXPECT_EQ(rows[0].language, "");
    EXPECT_EQ(rows[0].lesson_completed, 0);
}

TEST_F(LessonProgressTest, SaveOfALessonOutsideTheListOnlyLogs)
{
    testing::LogCapture log;
    Constants::listOfLessonTableData = {{.serverId = "L1"}};
    // A non-empty list with the active index past its end is refused. Contrast the empty list
    // above, which still stores a row with empty texts. The completion still runs, since save()
    // returns.
    Constants::activeLessonIndex = 1;
    save(true, "S1", 0, 0, 0);

    EXPECT_TRUE(database().userProgressTable().select().empty());
    EXPECT_TRUE(uploaded().empty());
    // The refusal shows only on the developer log channel.
    EXPECT_TRUE(log.lines(LogChannel::Developer).join(u'\n').contains(u"not saved"_s));
}

TEST_F(LessonProgressTest, ASaveADatabaseThatMayNotBeWrittenRefusesFailsAloudAndSendsNothing)
{
    database().database().execute(u"PRAGMA query_only = ON;"_s);
    bool completed = false;
    // Raised on to the host, which tells the learner; the lesson does not go on as if saved.
    EXPECT_THROW(util().saveCurrentUserProgressOnServerAndDatabase(true, "S1", 90, 0, 20, [&] { completed = true; }),
                 UnwritableStorageError);
    // The completion callback never runs, and no request has reached the server by the time the
    // throw returns.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(uploaded().empty());
}

}  // namespace
}  // namespace tavrinex
