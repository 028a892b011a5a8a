#include "app/core/database/configuration_table_list.h"
#include "core/database/sqlite_connection.h"
#include "core/database/table_sql.h"
#include "core/database/tables/othermaster_configuration_version2_columns.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// One entry per column, in column order: the SQL name; "=field" where the field name is not the
// lower camel case of the SQL name; then type and null-ness where they are not "TEXT NOT NULL",
// and CHECK for a flag restricted to 0 and 1.
const std::map<std::string, std::vector<std::string>> goldenColumns{
    {"other_master_configuration_table",
     {"server_id", "created_at", "updated_at", "common_test_image", "course_language_id",
      "lesson_locked=lesson_locked INTEGER NULL CHECK", "mr_first_test=mr_first_test INTEGER NULL",
      "en_first_test=en_first_test INTEGER NULL", "en_mr_first_test=en_mr_first_test INTEGER NULL",
      "hi_first_test=hi_first_test INTEGER NULL", "mr_master_test=mr_master_test INTEGER NULL",
      "en_master_test=en_master_test INTEGER NULL", "en_mr_master_test=en_mr_master_test INTEGER NULL",
      "hi_master_test=hi_master_test INTEGER NULL", "de_first_test=de_first_test INTEGER NULL",
      "de_master_test=de_master_test INTEGER NULL", "en_hi_first_test=en_hi_first_test INTEGER NULL",
      "en_hi_master_test=en_hi_master_test INTEGER NULL", "en_kn_first_test=en_kn_first_test INTEGER NULL",
      "en_kn_master_test=en_kn_master_test INTEGER NULL"}},
    {"other_master_configuration_configuration_lesson_table",
     {"server_id", "spell_out_count", "reinforcement_count", "configuration_id", "created_at", "updated_at",
      "course_language_id"}},
    {"other_master_configuration_feedback_message_table",
     {"server_id", "position_guidance", "human_help", "long_key_press_timer", "created_at", "updated_at",
      "configuration_id", "course_language_id"}},
    {"other_master_configuration_idle_scenario_table",
     {"server_id", "ticker_sound", "repeat_interval", "repetition_count", "created_at", "updated_at",
      "configuration_id", "course_language_id"}},
    {"other_master_configuration_evaluation_table",
     {"server_id", "created_at", "updated_at", "configuration_id", "course_language_id"}},
    {"other_master_configuration_evaluation_accuracy_table",
     {"server_id", "lower_level_slab", "middle_level_slab", "high_level_slab", "test_passing_percentage",
      "created_at", "updated_at", "evaluation_id", "course_language_id"}},
    {"other_master_configuration_evaluation_speed_table",
     {"server_id", "lower_level_slab", "middle_level_slab", "high_level_slab", "test_passing_percentage",
      "created_at", "updated_at", "evaluation_id", "course_language_id"}},
    {"other_master_configuration_evaluation_certificate_grade_table",
     {"server_id", "created_at", "updated_at", "evaluation_id", "course_language_id"}},
    {"other_master_configuration_evaluation_certificate_grade_accuracy_grade_table",
     {"server_id", "A=a", "B=b", "C=c", "created_at", "updated_at", "certificate_grade_id", "course_language_id"}},
    {"other_master_configuration_evaluation_certificate_grade_certificate_grade_speed_table",
     {"server_id", "A=a", "B=b", "C=c", "created_at", "updated_at", "certificate_grade_id", "course_language_id"}},
    {"other_master_characters_table",
     {"server_id", "character_type_id", "english_character", "uses_shift", "created_at", "updated_at", "hand",
      "finger", "key_image_code", "image_code", "symbol_code", "language_id", "translated_character",
      "typing_feedback_supplement", "image", "random_key_image", "tts_text", "symbol", "position",
      "translated_audio", "position_audio", "course_language_id"}},
    {"other_master_character_character_type_table",
     {"server_id", "name", "created_at", "updated_at", "course_language_id"}},
    {"other_master_dubious_key_table",
     {"server_id", "key_name", "created_at", "updated_at", "character_id", "language_id", "course_language_id"}},
    {"other_master_dubious_key_row_table",
     {"server_id", "row_name", "hand", "finger", "created_at", "updated_at", "character_id", "dubious_key_id",
      "language_id", "finger_position", "course_language_id"}},
    {"other_master_dubious_key_row_dubious_instruction_type_table",
     {"server_id", "name", "created_at", "updated_at", "row_id", "lesson_type_id", "language_id", "instruction",
      "instruction_audio", "course_language_id"}},
    {"other_master_key_strokes_table",
     {"server_id", "created_at", "updated_at", "language_id", "key", "purpose", "description", "key_audio",
      "description_audio", "course_language_id"}},
    {"other_master_sound_configuration_table",
     {"server_id", "number", "intent", "created_at", "updated_at", "purpose", "description",
      "sound_file=sound_file", "course_language_id"}},
    {"other_master_message_categories_table",
     {"server_id", "name", "created_at", "updated_at", "language_id", "course_language_id"}},
    {"other_master_message_categories_message_groups_table",
     {"server_id", "name", "created_at", "updated_at", "message_category_id", "course_language_id"}},
    {"other_master_message_categories_message_groups_message_details_table",
     {"server_id", "created_at", "updated_at", "message_group_id", "language_id", "instruction",
      "instruction_audio", "course_language_id"}},
    {"other_master_games_table",
     {"server_id", "number", "name", "name_audio", "published INTEGER NOT NULL CHECK", "game_id",
      "course_language_id"}},
    {"other_master_games_levels_table",
     {"server_id", "number", "instruction", "instruction_audio", "game_id", "level_id", "course_language_id"}},
    {"other_master_games_levels_steps_table",
     {"server_id", "number INTEGER NOT NULL", "instruction", "instruction_audio", "expected_input", "image",
      "game_id", "level_id", "course_language_id"}},
    {"other_master_games_game_instruction_table",
     {"server_id", "number", "instruction", "instruction_audio", "audio", "game_id",
      "game_instruction_type=instructionType", "course_language_id"}},
    {"other_master_games_game_instruction_games_instruction_type_table",
     {"server_id", "name", "game_id", "course_language_id"}},
    {"other_master_games_difficulty_type_table", {"server_id", "name", "game_id", "course_language_id"}},
    {"other_master_configuration_configuration_game_table",
     {"server_id", "created_at", "updated_at", "configuration_id", "course_language_id"}},
    {"other_master_configuration_configuration_game_configuration_game_point_table",
     {"server_id", "enough", "some", "little", "created_at", "updated_at", "configuration_game_id",
      "course_language_id"}},
    {"other_master_configuration_configuration_game_configuration_game_time_table",
     {"server_id", "enough", "some", "little", "created_at", "updated_at", "configuration_game_id",
      "course_language_id"}},
};

// Drops each underscore and upper-cases the letter after it, so course_language_id becomes
// courseLanguageId. Other characters are kept as they are, so A stays A, which is why a golden
// entry needs A=a.
std::string lowerCamelCase(const std::string& sqlName)
{
    std::string camel;
    bool upper = false;
    for (const char c : sqlName) {
        if (c == '_')
            upper = true;
        else
            camel += upper ? char(std::toupper(c)) : c;
        // Any non-underscore character clears the flag, so a run of underscores raises only the
        // next letter (a__b gives aB) and a trailing underscore is simply dropped.
        if (c != '_')
            upper = false;
    }
    return camel;
}

// "sql=field TYPE NULL-NESS[ CHECK]", spelt out.
std::string fullEntry(const std::string& golden)
{
    // Everything before the first blank is the name part; with no blank the type defaults to TEXT
    // NOT NULL. For example, server_id becomes server_id=serverId TEXT NOT NULL, and number
    // INTEGER NOT NULL becomes number=number INTEGER NOT NULL.
    const std::size_t blank = golden.find(' ');
    const std::string name = golden.substr(0, blank);
    const std::string rest = blank == std::string::npos ? " TEXT NOT NULL" : golden.substr(blank);
    // An entry that already names its field, like A=a, keeps that field and only gains the type.
    return name.find('=') == std::string::npos ? name + '=' + lowerCamelCase(name) + rest : name + rest;
}

// The same form, read from the table as SQLite made it and from the declared field names.
template <typename Table>
std::vector<std::string> storedColumns(SqliteConnection& connection)
{
    const QString table = Table::aliasedName();
    const QString creation =
        std::get<QString>(connection.query("SELECT sql FROM sqlite_master WHERE name = ?;", {table}).at(0).value("sql"));
    const auto info = connection.query("SELECT name, type, \"notnull\" FROM pragma_table_info(?);", {table});
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < info.size(); ++i) {
        const QString name = std::get<QString>(info[i].value("name"));
        // A column counts as checked only if the stored text holds exactly the CHECK ("name" IN
        // (0, 1)) clause the generator writes; any other spacing or range reads as no CHECK.
        const bool check = creation.contains("CHECK (" + quotedIdentifier(name) + " IN (0, 1))");
        // The field name comes from the declared column at the same index, which assumes the
        // declared order matches SQLite's. notnull arrives as the integer 0 or 1.
        columns.push_back(name.toStdString() + '=' + Table::columns()[i].fieldName + ' ' +
                          std::get<QString>(info[i].value("type")).toStdString() +
                          (std::get<qint64>(info[i].value("notnull")) ? " NOT NULL" : " NULL") +
                          (check ? " CHECK" : ""));
    }
    return columns;
}

TEST(ConfigurationTables, EveryTableHasExactlyItsColumnsInAFileAndNoKey)
{
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("configuration.db"));
    std::map<std::string, std::vector<std::string>> stored;
    forEachConfigurationTable([&](auto companion) {
        using Table = DescriptionOf<typename decltype(companion)::type>;
        // Running the create statement twice shows it works on an existing table, since it says IF
        // NOT EXISTS.
        connection.execute(Table::createStatement());
        connection.execute(Table::createStatement());
        stored[Table::sqlName] = storedColumns<Table>(connection);
        // No table here has a primary key, and each has as many declared columns as stored ones.
        EXPECT_TRUE(Table::primaryKey().empty()) << Table::sqlName;
        EXPECT_EQ(Table::columns().size(), stored[Table::sqlName].size()) << Table::sqlName;
    });

    // All 29 listed tables must have been created. Each golden table is then compared in full, and
    // every one must begin with server_id as non-nullable text.
    ASSERT_EQ(stored.size(), 29u);
    for (const auto& [table, golden] : goldenColumns) {
        std::vector<std::string> expected;
        for (const std::string& column : golden)
            expected.push_back(fullEntry(column));
        EXPECT_EQ(stored[table], expected) << table;
        EXPECT_EQ(stored[table].front(), "server_id=serverId TEXT NOT NULL") << table;
    }
}

TEST(ConfigurationTables, TheIdleTableIsCreatedByExactlyThisStatement)
{
    // Identifiers are double-quoted, columns are separated by a comma and a blank, and the
    // statement ends with a semicolon; an all-text table gets TEXT NOT NULL on every column.
    EXPECT_EQ(OtherMasterConfigurationIdleScenarioTableTable::createStatement().toStdString(),
              "CREATE TABLE IF NOT EXISTS \"other_master_configuration_idle_scenario_table\" ("
              "\"server_id\" TEXT NOT NULL, \"ticker_sound\" TEXT NOT NULL, \"repeat_interval\" TEXT NOT NULL, "
              "\"repetition_count\" TEXT NOT NULL, \"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
              "\"configuration_id\" TEXT NOT NULL, \"course_language_id\" TEXT NOT NULL);");
    // In the root table the CHECK clause directly follows the flag's type and null-ness, and the
    // next nullable INTEGER column has none.
    EXPECT_TRUE(OtherMasterConfigurationTableTable::createStatement().contains(
        R"("course_language_id" TEXT NOT NULL, "lesson_locked" INTEGER NULL CHECK ("lesson_locked" IN (0, 1)), )"
        R"("mr_first_test" INTEGER NULL, )"));
}

TEST(ConfigurationTables, AnOlderRootTableGainsTheLaterColumnsOneStatementEach)
{
    using Root = OtherMasterConfigurationTableTable;
    // An added column gets the same type and CHECK as in the create statement.
    EXPECT_EQ(Root::addColumnStatement(u"lesson_locked").toStdString(),
              "ALTER TABLE \"other_master_configuration_table\" ADD COLUMN \"lesson_locked\" INTEGER NULL "
              "CHECK (\"lesson_locked\" IN (0, 1));");
    // Column names are matched exactly, so the upper-case spelling is rejected with AppError.
    EXPECT_THROW(Root::addColumnStatement(u"LESSON_LOCKED"), AppError);

    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("older.db"));
    // The older root table has only the five text columns, and one row is stored in them.
    connection.execute("CREATE TABLE \"other_master_configuration_table\" (\"server_id\" TEXT NOT NULL, "
                       "\"created_at\" TEXT NOT NULL, \"updated_at\" TEXT NOT NULL, "
                       "\"common_test_image\" TEXT NOT NULL, \"course_language_id\" TEXT NOT NULL);");
    connection.execute("INSERT INTO other_master_configuration_table VALUES ('1', 'null', 'null', 'null', 'MR');");
    // One ALTER TABLE per listed column; SQLite appends each one at the end of the table.
    for (const char* column : otherMasterConfigurationVersion2Columns)
        connection.execute(Root::addColumnStatement(QString::fromUtf8(column)));

    // The appended columns are exactly the nullable ones, whatever their order in the file.
    std::vector<std::string> added(otherMasterConfigurationVersion2Columns.begin(),
                                   otherMasterConfigurationVersion2Columns.end());
    std::vector<std::string> nullable;
    for (const ColumnDef& column : Root::columns())
        if (column.nullable())
            nullable.push_back(column.sqlName);
    // Both lists are sorted, so only the set of names is compared.
    std::sort(added.begin(), added.end());
    std::sort(nullable.begin(), nullable.end());
    EXPECT_EQ(added, nullable);

    // The current description, bound to the migrated file, still inserts and reads rows even
    // though the appended columns follow the listed order.
    Root root(connection);
    root.insert(OtherMasterConfigurationTableCompanion{.serverId = "2", .createdAt = "null", .updatedAt = "null",
                                                       .commonTestImage = "null", .courseLanguageId = "MR",
                                                       .lesson_locked = true, .en_kn_master_test = 31});
    const auto rows = root.select();
    ASSERT_EQ(rows.size(), 2u);
    // The row from before the migration reads null in every added column, as SQLite gives existing
    // rows NULL for a new column with no default; rows are taken to come back in insertion order.
    EXPECT_EQ(rows[0].lesson_locked, std::nullopt);
    EXPECT_EQ(rows[0].en_kn_master_test, std::nullopt);
    EXPECT_EQ(rows[1].lesson_locked, true);
    EXPECT_EQ(rows[1].en_kn_master_test, 31);
    // A column the new insert left out also reads as null.
    EXPECT_EQ(rows[1].mr_first_test, std::nullopt);
}

}  // namespace
