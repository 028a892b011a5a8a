/*
 * Checks the in-memory forms of table records without any database. Companions are partial records
 * whose fields may be present, absent or a present null, and they are checked by validateIntegrity
 * and printed by toString. Full data rows are checked through toString, toJson, equality and
 * hashCode. completeLesson and progressRow fill every column, and each test then changes single
 * fields to reach one case.
 */
#include "core/database/tables/lesson_table.h"
#include "core/database/tables/type_tables.h"
#include "core/database/tables/user_progress_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex;

namespace {

// Failure reasons are compared as exact texts, so these must match what validateIntegrity writes
// word for word.
const QString required = "This value was required, but isn't present";
const QString notNullable = "This column is not nullable and doesn't have a default value. Null fields thus can't be "
                            "inserted.";

// Every column of the lesson is present, so an insert check passes; texts such as "null" are
// ordinary values here, not SQL NULL.
LessonTableCompanion completeLesson()
{
    return {.serverId = "7", .number = 3, .name = "Home row", .createdAt = "null", .updatedAt = "null",
            .infoQuitting = "InfoQuitting.EMPTY", .infoSuccess = "Well done", .nameAudio = "l7.mp3",
            .infoQuittingAudio = "null", .infoSuccessAudio = "s7.mp3", .practiceOnly = true,
            .courseLanguageId = "MR", .lesson_type_name = "Test", .weightage = 0};
}

// A full progress row; last_update_at_local is empty because that column is nullable, and the
// server time is 1714550730 seconds after the epoch.
UserProgressTableData progressRow()
{
    return {.id = 5, .lesson_id = "12", .lesson_name = "Home row", .language = "mr", .status = "completed",
            .sublesson_id = "40", .lesson_completed = 1,
            .last_update_at_server = QDateTime::fromSecsSinceEpoch(1714550730), .last_update_at_local = std::nullopt,
            .speed = 55.0, .accuracy = 12.5, .score = 0.0};
}

// Collects the failing field names in the order the report lists them.
std::vector<QString> failedFields(const IntegrityReport& report)
{
    std::vector<QString> fields;
    for (const IntegrityFailure& failure : report.failures)
        fields.push_back(failure.fieldName);
    return fields;
}

TEST(IntegrityCheck, AMissingRequiredValueFailsOnInsertOnly)
{
    LessonTableCompanion lesson = completeLesson();
    // With true the record is checked as an insert; the one-argument form below accepts the same
    // record once a required value is absent.
    EXPECT_TRUE(LessonTableTable::validateIntegrity(lesson, true).isValid());

    lesson.weightage = Value<qint64>::absent();
    // text() writes one line per failure as a bullet, the field name, a colon and the reason, each
    // ending in a newline.
    EXPECT_EQ(LessonTableTable::validateIntegrity(lesson, true).text().toStdString(),
              "• weightage: This value was required, but isn't present\n");
    EXPECT_TRUE(LessonTableTable::validateIntegrity(lesson).isValid());
}

TEST(IntegrityCheck, AnEmptyRecordLacksEveryRequiredColumnButNoKeyOrNullableOne)
{
    // An empty companion on insert fails for the nine required columns in column order; the key id
    // and the two nullable datetime columns are not reported, and outside an insert nothing fails.
    const IntegrityReport onInsert = UserProgressTableTable::validateIntegrity(UserProgressTableCompanion{}, true);
    EXPECT_EQ(failedFields(onInsert), (std::vector<QString>{"lesson_id", "lesson_name", "language", "status",
                                                            "sublesson_id", "lesson_completed", "speed", "accuracy",
                                                            "score"}));
    for (const IntegrityFailure& failure : onInsert.failures)
        EXPECT_EQ(failure.reason, required);
    EXPECT_TRUE(UserProgressTableTable::validateIntegrity(UserProgressTableCompanion{}, false).isValid());
}

TEST(IntegrityCheck, APresentNullFailsOnlyInAColumnThatIsNotNullable)
{
    // A present null in a NOT NULL column fails in both modes, and the failure names the C++ field
    // serverId rather than the SQL column server_id.
    for (const bool isInserting : {true, false}) {
        LessonTableCompanion lesson = completeLesson();
        lesson.serverId = std::nullopt;
        EXPECT_EQ(LessonTableTable::validateIntegrity(lesson, isInserting).failures,
                  (std::vector<IntegrityFailure>{{"serverId", notNullable}}));

        // Nulls in the two nullable datetime columns pass even though every other field is absent,
        // because the check is not an insert.
        const UserProgressTableCompanion progress{.last_update_at_server = std::nullopt,
                                                  .last_update_at_local = std::nullopt};
        EXPECT_TRUE(UserProgressTableTable::validateIntegrity(progress, false).isValid());
    }
}

// Present fields print as Value(x) and absent ones as Value.absent(); a table without a key of its
// own ends with a rowid field. The text "null" prints as Value(null), the same as a real null
// would.
TEST(RecordText, CompanionShowsPresentAbsentAndNullValues)
{
    LessonTableCompanion lesson = completeLesson();
    lesson.weightage = Value<qint64>::absent();
    EXPECT_EQ(lesson.toString().toStdString(),
              "LessonTableCompanion(serverId: Value(7), number: Value(3), name: Value(Home row), "
              "createdAt: Value(null), updatedAt: Value(null), infoQuitting: Value(InfoQuitting.EMPTY), "
              "infoSuccess: Value(Well done), nameAudio: Value(l7.mp3), infoQuittingAudio: Value(null), "
              "infoSuccessAudio: Value(s7.mp3), practiceOnly: Value(true), courseLanguageId: Value(MR), "
              "lesson_type_name: Value(Test), weightage: Value.absent(), rowid: Value.absent())");

    // A default-constructed companion has every field absent, its rowid included.
    EXPECT_EQ(LessonTypeTableCompanion{}.toString().toStdString(),
              "LessonTypeTableCompanion(serverId: Value.absent(), name: Value.absent(), createdAt: Value.absent(), "
              "updatedAt: Value.absent(), courseLanguageId: Value.absent(), rowid: Value.absent())");

    // The progress table has a key of its own and so no rowid.
    const UserProgressTableCompanion progress{.lesson_id = "12", .last_update_at_local = std::nullopt, .speed = 33.33};
    // A real null prints as Value(null), and the double 33.33 prints as written.
    EXPECT_EQ(progress.toString().toStdString(),
              "UserProgressTableCompanion(id: Value.absent(), lesson_id: Value(12), lesson_name: Value.absent(), "
              "language: Value.absent(), status: Value.absent(), sublesson_id: Value.absent(), "
              "lesson_completed: Value.absent(), last_update_at_server: Value.absent(), "
              "last_update_at_local: Value(null), speed: Value(33.33), accuracy: Value.absent(), "
              "score: Value.absent())");
}

TEST(RecordText, RowShowsPlainValuesAndNothingForAnEmptyText)
{
    // Positional initialization follows column order; an empty text prints nothing after the
    // colon.
    const LessonTypeTableData type{"4", "LessonTypeName.CHARACTER_PRACTICE", "", "", "MR"};
    EXPECT_EQ(type.toString().toStdString(),
              "LessonTypeTableData(serverId: 4, name: LessonTypeName.CHARACTER_PRACTICE, createdAt: , updatedAt: , "
              "courseLanguageId: MR)");

    // The datetime is printed in local time, so the expected text is built with the same pattern
    // instead of being fixed, which keeps the test independent of the time zone.
    const QString local = QDateTime::fromSecsSinceEpoch(1714550730).toString("yyyy-MM-dd HH:mm:ss.zzz");
    // Doubles keep at least one decimal (55.0, 0.0), and the empty local time prints as null.
    EXPECT_EQ(progressRow().toString(),
              "UserProgressTableData(id: 5, lesson_id: 12, lesson_name: Home row, language: mr, status: completed, "
              "sublesson_id: 40, lesson_completed: 1, last_update_at_server: " + local +
                  ", last_update_at_local: null, speed: 55.0, accuracy: 12.5, score: 0.0)");
}

TEST(RecordJson, FieldNamesInColumnOrderWithTypedValues)
{
    // Positional values in column order: serverId "7", number 3, up to practiceOnly true, course
    // "MR", type name "Test" and weightage 0.
    const LessonTableData lesson{"7", 3, "Home row", "null", "null", "InfoQuitting.EMPTY", "Well done", "l7.mp3",
                                 "null", "s7.mp3", true, "MR", "Test", 0};
    // JSON keys are the C++ field names in column order; serverId stays a string and practiceOnly
    // becomes a JSON boolean.
    EXPECT_EQ(lesson.toJson().dump(),
              R"({"serverId":"7","number":3,"name":"Home row","createdAt":"null","updatedAt":"null",)"
              R"("infoQuitting":"InfoQuitting.EMPTY","infoSuccess":"Well done","nameAudio":"l7.mp3",)"
              R"("infoQuittingAudio":"null","infoSuccessAudio":"s7.mp3","practiceOnly":true,)"
              R"("courseLanguageId":"MR","lesson_type_name":"Test","weightage":0})");

    // Datetimes become milliseconds since the epoch, 1714550730 × 1000 = 1714550730000, and an
    // empty one becomes JSON null.
    EXPECT_EQ(progressRow().toJson().dump(),
              R"({"id":5,"lesson_id":"12","lesson_name":"Home row","language":"mr","status":"completed",)"
              R"("sublesson_id":"40","lesson_completed":1,"last_update_at_server":1714550730000,)"
              R"("last_update_at_local":null,"speed":55.0,"accuracy":12.5,"score":0.0})");
}

// Two rows built alike are equal and hash alike; a change to any single field, including a
// datetime or a double, breaks the equality.
TEST(RecordEquality, EqualFieldsGiveEqualRowsAndHashes)
{
    const UserProgressTableData first = progressRow();
    UserProgressTableData second = progressRow();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.hashCode(), second.hashCode());

    // A time at epoch 0 differs from an empty time.
    second.last_update_at_local = QDateTime::fromSecsSinceEpoch(0);
    EXPECT_NE(first, second);
    second = progressRow();
    second.score = 0.5;
    EXPECT_NE(first, second);
}

}  // namespace
