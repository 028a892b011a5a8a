/*
 * Tests how the progress store writes and reads learner progress in the fixture's test database.
 * fillUserProgressTable merges each record into the row of its lesson, sub-lesson and language.
 * The resume and newest-record reads pick the newest row of the course stored through
 * LocalSfStorage. The test-lesson reads decide locking and which test to pass next. Rows are
 * written through store(), which demands one affected row, or inserted straight into the table
 * when the writer's merging must be bypassed.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/log_capture.h"
#include "support/table_rows.h"
#include "support/thrown_message.h"

#include <gmock/gmock.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using testing::insertRow;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Offsets every time from one fixed base, so tests write and compare times as small second counts;
// summary() turns them back with secsTo from at(0).
QDateTime at(qint64 seconds) { return QDateTime::fromSecsSinceEpoch(1714552200 + seconds); }

// A record of lesson "L1" in "mr" as the writers make it: every value but the id.
UserProgressTableCompanion record(const char* status, const char* subLessonId, qint64 seconds, double figures = 0)
{
    // speed, accuracy and score all take the same figures value, so one number shows whether a
    // write carried the figures into the row.
    return {.lesson_id = "L1", .lesson_name = "Home row", .language = "mr", .status = status,
            .sublesson_id = subLessonId, .lesson_completed = 0, .last_update_at_server = at(seconds),
            .last_update_at_local = at(seconds), .speed = figures, .accuracy = figures, .score = figures};
}

class ProgressStoreTest : public testing::DatabaseTest {
protected:
    void SetUp() override
    {
        // The course is stored as "MR" while record() writes "mr"; the tests below expect such
        // rows to count for this course.
        DatabaseTest::SetUp();
        LocalSfStorage().changeCourseLanguage("MR");
    }

    std::vector<UserProgressTableData> rows() { return database().userProgressTable().select(); }
    void clearProgress() { database().deleteAllProgressAfterLogout(); }
    // An ASSERT inside a helper returns only from the helper, but the failure still marks the
    // test.
    void store(const UserProgressTableCompanion& row) { ASSERT_EQ(database().fillUserProgressTable(row), 1); }
    void subLessons(const char* lessonId, std::initializer_list<const char*> ids)
    {
        // Each sub-lesson is inserted in the order listed under course "MR"; the resume cases
        // treat that order as the lesson's sequence, S1 then S2 then S3.
        for (const char* id : ids)
            insertRow<SubLessonTable>(database().database(),
                                      {{"server_id", id}, {"lesson_id", lessonId}, {"course_language_id", "MR"}});
    }
    // A "completed" row of the lesson's sub-lesson in the stored course.
    void completed(const char* lessonId, const char* subLessonId)
    {
        // All completed rows share time 0; only the lesson and sub-lesson differ between them.
        auto row = record("completed", subLessonId, 0);
        row.lesson_id = lessonId;
        store(row);
    }
};

TEST_F(ProgressStoreTest, RunsOfASubLessonFollowTheStoreTable)
{
    using Row = std::tuple<QString, qint64, qint64, qint64, double>;  // status, completed flag, server, local, speed
    // value() throws on an absent time, so a row written without either timestamp fails the test
    // loudly.
    const auto secondsOf = [](const std::optional<QDateTime>& time) { return at(0).secsTo(time.value()); };
    const auto summary = [&] {
        std::vector<Row> result;
        for (const auto& row : rows())
            result.emplace_back(row.status, row.lesson_completed, secondsOf(row.last_update_at_server),
                                secondsOf(row.last_update_at_local), row.speed);
        return result;
    };

    // The first write of a triple inserts the whole record.
    store(record("in_progress", "S1", 100));
    EXPECT_THAT(summary(), ElementsAre(Row{"in_progress", 0, 100, 100, 0}));

    // The stored speed stays 0 although this record carries 7.
    store(record("in_progress", "S1", 200, 7));  // opened again: only the local time moves
    EXPECT_THAT(summary(), ElementsAre(Row{"in_progress", 0, 100, 200, 0}));

    // Completing the in-progress row moves status, flag and both times to 300.
    auto end = record("completed", "S1", 300, 9);
    end.lesson_completed = 1;
    store(end);  // the start's figures stay
    EXPECT_THAT(summary(), ElementsAre(Row{"completed", 1, 300, 300, 0}));

    store(record("completed", "S1", 400, 9));  // nothing in progress: nothing changes
    EXPECT_THAT(summary(), ElementsAre(Row{"completed", 1, 300, 300, 0}));

    // A new run after completion adds a second row, and its completion updates only that row,
    // keeping the flag 0 that record() gives.
    store(record("in_progress", "S1", 500));  // run again
    store(record("completed", "S1", 600));
    EXPECT_THAT(summary(), ElementsAre(Row{"completed", 1, 300, 300, 0}, Row{"completed", 0, 600, 600, 0}));

    store(record("completed", "S2", 700, 9));  // a new triple takes the record whole
    auto upperCase = record("in_progress", "S1", 800);
    // With this "MR" copy the table holds four rows: two for S1 in "mr", one for S2, and this one.
    upperCase.language = "MR";  // a server copy keeps its language and is a triple of its own
    store(upperCase);
    EXPECT_EQ(summary().size(), 4U);
    EXPECT_EQ(summary()[2], (Row{"completed", 0, 700, 700, 9}));
    EXPECT_EQ(rows()[3].language, "MR");
}

TEST_F(ProgressStoreTest, ErrorsArePrintedAndReportedAsFailures)
{
    testing::LogCapture log;
    auto withoutLesson = record("in_progress", "S1", 0);
    // A record without lesson_id is refused with 0 before the table is dropped, and prints the
    // first expected line.
    withoutLesson.lesson_id = Value<QString>::absent();
    EXPECT_EQ(database().fillUserProgressTable(withoutLesson), 0);

    // With the table gone, every following call meets a SQLite error and must return 0 or nullopt
    // rather than throw.
    database().database().execute(u"DROP TABLE user_progress_table"_s);
    EXPECT_EQ(database().fillUserProgressTable(record("in_progress", "S1", 0)), 0);
    EXPECT_EQ(database().markSublessonToCompletedFromLocalDB(record("completed", "S1", 0)), 0);
    EXPECT_EQ(database().fetchCurrentSublessonProgressFromLocalDB(), std::nullopt);
    EXPECT_EQ(database().fetchLessonProgressFromDB("L1"), std::nullopt);

    const QStringList printed = log.lines(LogChannel::StandardOutput);
    // Four lines in all: the missing-lesson error, then three starting with the SQLite message.
    ASSERT_EQ(printed.size(), 4);
    EXPECT_EQ(printed[0], "Error: The progress record has no lesson_id");
    for (int i = 1; i < 4; ++i)
        EXPECT_THAT(printed[i].toStdString(), StartsWith("SQLite Exception: no such table"));
}

TEST_F(ProgressStoreTest, LessonResumesAfterTheNewestRecord)
{
    subLessons("L1", {"S1", "S2", "S3"});
    subLessons("L2", {"X1"});
    struct Case {
        const char* name;
        std::vector<UserProgressTableCompanion> records;  // stored in this order
        std::optional<QString> resume;
    };
    auto inHindi = record("completed", "S1", 50);
    inHindi.language = "hi";
    auto otherLesson = record("completed", "X1", 50);
    otherLesson.lesson_id = "L2";
    // Traces: completed S2 resumes at S3, and completed S3 wraps to S1. In-progress S1 at 30 beats
    // completed S3 at 20 by time, not by insertion. For two rows in the same second, the one
    // inserted later decides. In-progress on an unknown S9 gives nothing, while completed on S9
    // falls back to S1.
    const Case cases[] = {
        {"no progress", {}, u"S1"_s},
        {"in progress", {record("completed", "S1", 10), record("in_progress", "S2", 20)}, u"S2"_s},
        {"completed", {record("completed", "S2", 20)}, u"S3"_s},
        {"last completed", {record("completed", "S3", 20)}, u"S1"_s},
        {"newest counts, not stored order", {record("in_progress", "S1", 30), record("completed", "S3", 20)}, u"S1"_s},
        {"same second: the later row", {record("completed", "S1", 20), record("completed", "S2", 20)}, u"S3"_s},
        {"other language and lesson", {inHindi, otherLesson}, u"S1"_s},
        {"in progress on a removed sub-lesson", {record("in_progress", "S9", 20)}, std::nullopt},
        {"completed on a removed sub-lesson", {record("completed", "S9", 20)}, u"S1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so no rows leak between cases.
        clearProgress();
        for (const auto& row : c.records)
            database().userProgressTable().insert(row);
        const auto resume = database().fetchLessonProgressFromDB("L1");
        EXPECT_EQ(resume ? std::optional(resume->serverId) : std::nullopt, c.resume);
    }
    EXPECT_EQ(database().fetchLessonProgressFromDB("L9"), std::nullopt);  // no sub-lessons
}

TEST_F(ProgressStoreTest, WithoutAStoredCourseTheReadsUseTheirDefaults)
{
    // Removing the stored course makes each read use its own default.
    stores.preferences.remove("current_course_language_client_release_2");
    subLessons("L1", {"S1", "S2"});
    auto blank = record("completed", "S1", 20);
    blank.language = "";
    store(blank);
    // The blank-language row is ignored by the resume read, which then behaves as if no "mr" rows
    // existed and starts at S1.
    EXPECT_EQ(database().fetchLessonProgressFromDB("L1")->serverId, "S1");  // "mr" rows: none
    store(record("completed", "S1", 10));
    // Once an "mr" row for S1 exists, resume moves to S2, although the blank row at 20 is newer.
    EXPECT_EQ(database().fetchLessonProgressFromDB("L1")->serverId, "S2");
    // The newest-record read does return the blank-language row at 20, so its default does not
    // filter it out.
    EXPECT_EQ(database().fetchCurrentSublessonProgressFromLocalDB()->language, "");
    EXPECT_TRUE(database().checkLastSubLessonCompleted("L1", "S1"));
}

TEST_F(ProgressStoreTest, NewestRecordAndCompletionOfTheStoredCourse)
{
    EXPECT_EQ(database().fetchCurrentSublessonProgressFromLocalDB(), std::nullopt);
    store(record("in_progress", "S2", 30));
    store(record("completed", "S1", 20));
    auto inHindi = record("completed", "S3", 90);
    inHindi.language = "hi";
    store(inHindi);

    // S2 at 30 is the newest row of the course; the "hi" row at 90 is newer but belongs to another
    // course.
    EXPECT_EQ(database().fetchCurrentSublessonProgressFromLocalDB()->sublesson_id, "S2");
    EXPECT_TRUE(database().checkLastSubLessonCompleted("L1", "S1"));
    EXPECT_FALSE(database().checkLastSubLessonCompleted("L1", "S2"));  // only in progress
    EXPECT_FALSE(database().checkLastSubLessonCompleted("L1", "S3"));  // another course
}

class TestLessonsTest : public ProgressStoreTest {
protected:
    void SetUp() override
    {
        ProgressStoreTest::SetUp();
        // T1, T2, T3 and T7 each get sub-lessons "a" and "last", so "last" is their final one; T5
        // and T9 have none.
        for (const char* test : {"T1", "T2", "T3", "T7"})
            subLessons(test, {"a", "last"});
    }
    static LessonTableData test(const char* id, qint64 number) { return {.serverId = id, .number = number}; }
    // Numbers 3, 6 and 9 give the tests' order for the walk.
    const std::vector<LessonTableData> tests{test("T1", 3), test("T2", 6), test("T3", 9)};
};

TEST_F(TestLessonsTest, LockingUsesThePassedTestWithTheHighestNumber)
{
    // The list is deliberately not in number order, so the result must come from the numbers.
    const std::vector<LessonTableData> outOfOrder{test("T7", 7), test("T1", 3), test("T9", 1)};
    EXPECT_EQ(database().getLastTestCompletedForLessonLocking(outOfOrder), std::nullopt);
    completed("T9", "last");  // a test without sub-lessons never counts
    completed("T1", "a");     // nor one whose last sub-lesson is not completed
    EXPECT_EQ(database().getLastTestCompletedForLessonLocking(outOfOrder), std::nullopt);
    completed("T1", "last");
    completed("T7", "last");
    // T7 wins over T1 by number, 7 against 3, not by its position in the list.
    EXPECT_EQ(database().getLastTestCompletedForLessonLocking(outOfOrder)->serverId, "T7");
}

TEST_F(TestLessonsTest, WalkNamesTheTestToPassNext)
{
    using Unlock = HomeRemoteDatasource::TestUnlock;
    // A test counts as open when it or any later test is passed.
    const Unlock open{.completed = true};
    const struct {
        const char* askedAbout;
        std::vector<const char*> passed;
        Unlock expected;
    } cases[] = {
        {"T2", {"T2"}, open},
        {"T2", {"T3"}, open},
        {"T2", {}, {false, "T1"}},
        {"T2", {"T1"}, {false, "T2"}},
        {"T3", {"T1"}, {false, "T2"}},
        {"T3", {"T2"}, {false, "T3"}},
        {"T3", {"T1", "T2"}, {false, "T3"}},
        {"T1", {}, {false, "T1"}},
        {"T1", {"T2"}, open},
        {"T1", {"T3"}, open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.askedAbout << " with " << c.passed.size() << " passed");
        // Each case starts from an empty table.
        clearProgress();
        for (const char* test : c.passed)
            completed(test, "last");
        EXPECT_EQ(database().getLastTestCompletedByUser(tests, c.askedAbout, "last"), c.expected);
    }
}

TEST_F(TestLessonsTest, WalkTakesTheGivenSubLessonForTheAskedTest)
{
    completed("T2", "a");
    // The sub-lesson argument replaces "last" for the asked test, so completing "a" of T2 is
    // enough.
    EXPECT_TRUE(database().getLastTestCompletedByUser(tests, "T2", "a").completed);
    // An unknown test that is not passed cannot be walked from.
    EXPECT_EQ(testing::thrownMessage([&] { database().getLastTestCompletedByUser(tests, "T5", "last"); }),
              "The test T5 is not among the tests");
    // Once T5 is passed it counts without being looked up, so its own completion is checked before
    // the list.
    completed("T5", "last");
    EXPECT_TRUE(database().getLastTestCompletedByUser(tests, "T5", "last").completed);
}

}  // namespace
}  // namespace tavrinex
