/*
 * Checks the SQL that each table class generates to create itself or to add a column, both as
 * exact text and by running it on a temporary SQLite file. allTables pairs each table's
 * createStatement and primary-key column names, gathered by schemaOf, with the text expected for
 * it. The first test compares the two, and the second runs every statement twice on one file and
 * counts what exists. The last test applies addColumnStatement to an older table that already
 * holds a row, so the defaults must fill that row.
 */
#include "core/database/sqlite_connection.h"
#include "core/database/tables/lesson_table.h"
#include "core/database/tables/reinforcement_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"
#include "core/database/tables/type_tables.h"
#include "core/database/tables/user_progress_table.h"
#include "core/database/tables/user_table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex;

namespace {

// One table's generated statement, the SQL names of its primary-key columns as Table::primaryKey()
// reports them, and the exact statement text the test expects.
struct TableSchema {
    QString statement;
    std::vector<QString> primaryKey;
    std::string expected;
};

// Table must supply static primaryKey() and createStatement(); each key column's sqlName is read
// as UTF-8 into a QString so it can be compared with literals such as "id".
template <typename Table>
TableSchema schemaOf(std::string expected)
{
    std::vector<QString> key;
    for (const ColumnDef& column : Table::primaryKey())
        key.push_back(QString::fromUtf8(column.sqlName));
    return {Table::createStatement(), key, std::move(expected)};
}

// The four type tables share one five-column shape and differ only in name, so
// typeTable("character_type_table") gives the statement for that table with the same columns.
std::string typeTable(const std::string& name)
{
    return "CREATE TABLE IF NOT EXISTS \"" + name +
           "\" (\"server_id\" TEXT NOT NULL, \"name\" TEXT NOT NULL, \"created_at\" TEXT NOT NULL, "
           "\"updated_at\" TEXT NOT NULL, \"course_language_id\" TEXT NOT NULL);";
}

// Builds eleven entries, one per table; the second test compares the number of tables found in the
// file with this count, so a table added here must also exist as a class.
std::vector<TableSchema> allTables()
{
    return {
        schemaOf<LessonTableTable>(
            "CREATE TABLE IF NOT EXISTS \"lesson_table\" (\"server_id\" TEXT NOT NULL, \"number\" INTEGER NOT NULL, "
            "\"name\" TEXT NOT NULL, \"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
            "\"info_quitting\" TEXT NOT NULL, \"info_success\" TEXT NOT NULL, \"name_audio\" TEXT NOT NULL, "
            "\"info_quitting_audio\" TEXT NOT NULL, \"info_success_audio\" TEXT NOT NULL, "
            "\"practice_only\" INTEGER NOT NULL CHECK (\"practice_only\" IN (0, 1)), "
            "\"course_language_id\" TEXT NOT NULL, \"lesson_type_name\" TEXT NOT NULL, "
            "\"weightage\" INTEGER NOT NULL);"),
        schemaOf<SubLessonTableTable>(
            "CREATE TABLE IF NOT EXISTS \"sub_lesson_table\" (\"server_id\" TEXT NOT NULL, \"lesson_id\" TEXT NOT NULL, "
            "\"lesson_type_id\" TEXT NOT NULL, \"number\" INTEGER NOT NULL, \"created_at\" TEXT NOT NULL, "
            "\"updated_at\" TEXT NOT NULL, \"title\" TEXT NOT NULL, \"instruction\" TEXT NOT NULL, "
            "\"info_success\" TEXT NOT NULL, \"info_quitting\" TEXT NOT NULL, \"title_audio\" TEXT NOT NULL, "
            "\"instruction_audio\" TEXT NOT NULL, \"info_success_audio\" TEXT NOT NULL, "
            "\"info_quitting_audio\" TEXT NOT NULL, \"course_language_id\" TEXT NOT NULL);"),
        schemaOf<LessonTypeTableTable>(typeTable("lesson_type_table")),
        schemaOf<ExpectedInputTypeTableTable>(typeTable("expected_input_type_table")),
        schemaOf<CharacterTypeTableTable>(typeTable("character_type_table")),
        schemaOf<ReinforcementTypeTableTable>(typeTable("reinforcement_type_table")),
        schemaOf<ReinforcementTableTable>(
            "CREATE TABLE IF NOT EXISTS \"reinforcement_table\" (\"server_id\" TEXT NOT NULL, "
            "\"instruction\" TEXT NOT NULL, \"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
            "\"instruction_audio\" TEXT NOT NULL, \"course_language_id\" TEXT NOT NULL);"),
        schemaOf<TaskTableTable>(
            "CREATE TABLE IF NOT EXISTS \"task_table\" (\"server_id\" TEXT NOT NULL, \"sub_lesson_id\" TEXT NOT NULL, "
            "\"number\" INTEGER NOT NULL, "
            "\"reinforcement_applicable\" INTEGER NOT NULL CHECK (\"reinforcement_applicable\" IN (0, 1)), "
            "\"reinforcement_count\" INTEGER NOT NULL, \"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
            "\"instruction\" TEXT NOT NULL, \"preloaded_text\" TEXT NOT NULL, \"instruction_audio\" TEXT NOT NULL, "
            "\"preloaded_text_audio\" TEXT NOT NULL, \"language_id\" TEXT NOT NULL, "
            "\"course_language_id\" TEXT NOT NULL);"),
        schemaOf<SubTaskTableTable>(
            "CREATE TABLE IF NOT EXISTS \"sub_task_table\" (\"server_id\" TEXT NOT NULL, \"task_id\" TEXT NOT NULL, "
            "\"character_type_id\" TEXT NOT NULL, \"expected_input_type_id\" TEXT NOT NULL, "
            "\"number\" INTEGER NOT NULL, \"instruction\" TEXT NOT NULL, \"starting_cursor_pos\" INTEGER NOT NULL, "
            "\"expected_cursor_pos\" INTEGER NOT NULL, \"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
            "\"expected_input\" TEXT NOT NULL, \"keystrokes_count\" TEXT NOT NULL, "
            "\"typing_feedback_supplement\" TEXT NOT NULL, \"info_success\" TEXT NOT NULL, "
            "\"instruction_audio\" TEXT NOT NULL, \"expected_input_audio\" TEXT NOT NULL, "
            "\"feedback_audio\" TEXT NOT NULL, \"info_success_audio\" TEXT NOT NULL, "
            "\"course_language_id\" TEXT NOT NULL);"),
        schemaOf<UserTableTable>(
         "CREATE TABLE IF NOT EXISTS \"user_table\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
         "\"user_type\" TEXT NOT NULL, \"user_name\" TEXT NOT NULL, \"user_mobile_no\" TEXT NOT NULL, "
         "\"user_email\" TEXT NOT NULL, \"user_gender\" TEXT NOT NULL, \"user_pin\" TEXT NOT NULL, "
         "\"server_id\" TEXT NOT NULL, \"user_state\" TEXT NOT NULL, \"user_dob\" TEXT NOT NULL, "
         "\"created_at\" TEXT NOT NULL, \"device_id\" TEXT NOT NULL, \"user_theme\" TEXT NOT NULL, "
         "\"last_lesson_completed\" TEXT NOT NULL, \"latitude\" TEXT NOT NULL, \"longitude\" TEXT NOT NULL);"),
        schemaOf<UserProgressTableTable>(
         "CREATE TABLE IF NOT EXISTS \"user_progress_table\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
         "\"lesson_id\" TEXT NOT NULL, \"lesson_name\" TEXT NOT NULL, \"language\" TEXT NOT NULL, "
         "\"status\" TEXT NOT NULL, \"sublesson_id\" TEXT NOT NULL, \"lesson_completed\" INTEGER NOT NULL, "
         "\"last_update_at_server\" INTEGER NULL, \"last_update_at_local\" INTEGER NULL, \"speed\" REAL NOT NULL, "
         "\"accuracy\" REAL NOT NULL, \"score\" REAL NOT NULL);"),
    };
}

TEST(CreateStatement, EveryTableIsDeclaredColumnByColumnWithItsKey)
{
    for (const TableSchema& table : allTables()) {
        EXPECT_EQ(table.statement.toStdString(), table.expected);
        // Only tables whose expected text declares AUTOINCREMENT have a key of their own, and that
        // key is exactly the single column "id"; every other table must report no key columns. On
        // failure the expected text is printed to identify the table.
        const bool keyed = table.expected.find("AUTOINCREMENT") != std::string::npos;
        EXPECT_EQ(table.primaryKey, keyed ? std::vector<QString>{"id"} : std::vector<QString>{}) << table.expected;
    }
}

TEST(CreateStatement, RunsTwiceOnARealFileWithoutChangingIt)
{
    // The temporary folder and the database file inside it are removed when the folder object is
    // destroyed at the end of the test.
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("tables.db"));
    // The second round runs every statement against tables that already exist; IF NOT EXISTS must
    // make it leave them unchanged rather than fail or add duplicates.
    for (int round = 0; round < 2; ++round)
        for (const TableSchema& table : allTables())
            connection.execute(table.statement);

    // SQLite creates sqlite_sequence by itself for AUTOINCREMENT tables, so it is excluded, bound
    // as a parameter, to leave exactly the declared tables.
    const auto tables = connection.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name != ? "
                                         "ORDER BY name;",
                                         {QString("sqlite_sequence")});
    EXPECT_EQ(tables.size(), allTables().size());
    const auto columns = connection.query("SELECT name FROM pragma_table_info(?);", {QString("lesson_table")});
    ASSERT_EQ(columns.size(), 14u);
    EXPECT_EQ(std::get<QString>(columns[12].value("name")), "lesson_type_name");
}

}  // namespace

namespace {

TEST(AddColumnStatement, ADefaultFillsTheRowsATableAlreadyHolds)
{
    // The SQL type follows the default's C++ type: a qint64 gives INTEGER with a bare number, and
    // a QString gives TEXT in single quotes with each inner quote doubled, so it's becomes
    // 'it''s'.
    EXPECT_EQ(LessonTableTable::addColumnStatement(u"weightage", qint64(0)).toStdString(),
              "ALTER TABLE \"lesson_table\" ADD COLUMN \"weightage\" INTEGER NOT NULL DEFAULT 0;");
    EXPECT_EQ(LessonTableTable::addColumnStatement(u"lesson_type_name", QString("it's")).toStdString(),
              "ALTER TABLE \"lesson_table\" ADD COLUMN \"lesson_type_name\" TEXT NOT NULL DEFAULT 'it''s';");

    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("older.db"));
    // An older table with only server_id and one row, so the added NOT NULL columns need their
    // defaults for that existing row.
    connection.execute("CREATE TABLE \"lesson_table\" (\"server_id\" TEXT NOT NULL);");
    connection.execute("INSERT INTO lesson_table VALUES ('7');");
    connection.execute(LessonTableTable::addColumnStatement(u"weightage", qint64(0)));
    connection.execute(LessonTableTable::addColumnStatement(u"lesson_type_name", QString("it's")));
    const auto rows = connection.query("SELECT weightage, lesson_type_name FROM lesson_table;");
    ASSERT_EQ(rows.size(), 1u);
    // The row that existed before both ALTER statements reads back with each column's default, and
    // the doubled quote is stored as a single one.
    EXPECT_EQ(rows[0].value("weightage"), SqlValue(qint64(0)));
    EXPECT_EQ(rows[0].value("lesson_type_name"), SqlValue(QString("it's")));
}

}  // namespace
