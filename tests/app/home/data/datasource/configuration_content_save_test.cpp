/*
 * Tests saveOtherMasterDataInLocalDb on a configuration document parsed from JSON into the model.
 * SQLite triggers copy each inserted row's short table name and server_id into a "written" table,
 * which shows the order of writes; other triggers make inserts into one table abort. Each test
 * compares the fixture's collected progress fractions and the stored column values with fixed
 * lists. The cases cover a full save, a save with emptied lists, and a failure that stops partway.
 */
#include "content_job_fixture.h"
#include "core/util/http/json_document.h"
#include "home/data/model/othermaster_data_model.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::ContentJobTest;
using testing::LogCapture;

// Every kind of record once or twice, with the values the rules single out: a finger outside
// the finger table, a step and a game without their numbers or flags, a configuration without
// "common_test_image" and "first_test_no_de".
constexpr const char* configurationDocument = R"({
  "characters": [
    {"id": 1, "hand": "Right", "finger": "Thumb", "uses_shift?": true, "key_image_code": 5,
     "character_type": {"id": 21, "name": "Character"}},
    {"id": 2, "hand": "Left", "finger": "Index", "character_type": {"id": 22, "name": "Number"}}],
  "keystrokes": [{"id": 3, "key": "F1"}],
  "games": [{"id": 40, "number": 8, "difficulty_type": {"id": 41, "name": "Character Falling"},
    "game_instructions": [{"id": 42, "number": 1, "game_instruction_type": {"id": 44, "name": "Text"}},
                          {"id": 43, "number": 2, "game_instruction_type": {"id": 44, "name": "Text"}}],
    "levels": [{"id": 50, "steps": [{"id": 51, "number": 1}, {"id": 52, "number": 2}, {"id": 53}]},
               {"id": 60, "steps": [{"id": 61, "number": 1}, {"id": 62, "number": 2}, {"id": 63, "number": 3}]}]}],
  "dubious_key": [{"id": 70, "key_name": "Back Slash", "tasks": [], "rows": [
    {"id": 71, "hand": "Right", "dubious_instruction_types": [{"id": 72, "name": "Key Acquaintance"}]},
    {"id": 73, "dubious_instruction_types": []}]}],
  "message_categories": [{"id": 80, "name": "Feedback", "message_groups": [
    {"id": 81, "message_details": [{"id": 82}, {"id": 83}]}]}],
  "sound_configurations": [{"id": 90, "intent": "appstart"}],
  "configuration": {"id": 100, "first_test_no_hi": 7,
    "idle_scenario": {"id": 101}, "configuration_lesson": {"id": 102}, "feedback_message": {"id": 103},
    "configuration_game": {"id": 104, "configuration_game_time": {"id": 105}, "configuration_game_point": {"id": 106}},
    "evaluation": {"id": 107, "accuracy": {"id": 108}, "speed": {"id": 109},
      "certificate_grade": {"id": 110, "accuracy_grade": {"id": 111}, "certificate_grade_speed": {"id": 112}}}}})";

// Six steps of 0.125 up to 0.75, then twelve steps of 0.02 from 0.77 to 0.99, then 1.0: 6 + 12 + 1
// = 19 values. A failing case sees only a prefix of this list.
const std::vector<double> nineteenFractions = {0.125, 0.25, 0.375, 0.5,  0.625, 0.75, 0.77, 0.79, 0.81, 0.83,
                                               0.85,  0.87, 0.89,  0.91, 0.93,  0.95, 0.97, 0.99, 1.0};

// Parses the JSON text and builds the model entity through fromJson, so the test exercises the
// same mapping the download uses.
OtherMasterModelBaseEntity documentOf(const char* json)
{
    return othermaster_data_model::OtherMasterModel::fromJson(parseJsonDocument(json));
}

// The 29 configuration tables.
std::vector<QString> configurationTables()
{
    // Built from the schema X-macro: each table definition is visited once, and only the tables
    // whose SQL name starts with "other_master_" are kept.
    std::vector<QString> tables;
#define TAVRINEX_TABLE_NAME(field, Definition)                            \
    if (QString(Definition::sqlName).startsWith(u"other_master_"))       \
        tables.push_back(Definition::sqlName);
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_TABLE_NAME)
#undef TAVRINEX_TABLE_NAME
    return tables;
}

// A table's name without "other_master_" and "_table".
QString shortName(const QString& table) { return table.mid(13).chopped(6); }

class ConfigurationContentSaveTest : public ContentJobTest {
protected:
    // The worker job receives the listener and completion from run; the progress values it reports
    // end up in the fixture's progress list. The course language defaults to "HI", which chooses
    // the hi_first_test column checked below.
    Outcome<bool> save(const OtherMasterModelBaseEntity& document, const QString& courseLanguage = "HI")
    {
        return run([&](RemoteIsolateDatasource worker, auto listener, auto completion) {
            worker.saveOtherMasterDataInLocalDb(courseLanguage, document, listener, completion);
        });
    }

    // Records every row written to the configuration tables, across connections, as
    // "<short table name> <server_id>", in the order written.
    void recordWrites()
    {
        // The rowid of "written" rises with each insert, so reading it back in rowid order gives
        // the order of the writes.
        execute("CREATE TABLE written (entry TEXT)");
        // One AFTER INSERT trigger per configuration table logs, for example, "games 40" for
        // other_master_games_table: mid(13) drops "other_master_" and chopped(6) drops "_table".
        // An aborted insert never fires it.
        for (const QString& table : configurationTables())
            execute(QStringLiteral("CREATE TRIGGER \"log_%1\" AFTER INSERT ON \"%1\" BEGIN "
                                   "INSERT INTO written VALUES ('%2 ' || NEW.server_id); END")
                        .arg(table, shortName(table)));
    }

    QStringList written() { return column("SELECT entry FROM written ORDER BY rowid"); }

    // Makes every insert into the table fail.
    void failInsertsInto(const QString& table)
    {
        // The BEFORE INSERT trigger aborts the statement with the message 'refused', which is the
        // text the failure case expects to see printed.
        execute(QStringLiteral("CREATE TRIGGER \"fail_%1\" BEFORE INSERT ON \"%1\" BEGIN "
                               "SELECT RAISE(ABORT, 'refused'); END")
                    .arg(table));
    }

    // Takes only the first column of each row. Text is returned as it is, integers in decimal, and
    // anything else, including SQL NULL, as "NULL". Expected values of "null" below are therefore
    // stored text, not SQL NULL.
    QStringList column(const QString& sql)
    {
        QStringList values;
        // SQLite's || yields NULL when any operand is NULL, so a concatenated expected value such
        // as "null null null" shows that every column holds text.
        for (const ResultRow& row : database().database().query(sql, {})) {
            const SqlValue& value = row.constBegin().value();
            values << (std::holds_alternative<QString>(value)   ? std::get<QString>(value)
                       : std::holds_alternative<qint64>(value) ? QString::number(std::get<qint64>(value))
                                                                : QStringLiteral("NULL"));
        }
        return values;
    }

    void execute(const QString& sql) { database().database().execute(sql, {}); }
};

TEST_F(ConfigurationContentSaveTest, WritesEveryRecordInWalkOrderAndReportsNineteenSteps)
{
    recordWrites();

    // "EN_HI" is passed instead of the default so that the per-table check below can tell the
    // course language was written to every row.
    EXPECT_TRUE(save(documentOf(configurationDocument), "EN_HI").value());

    EXPECT_THAT(progress, ElementsAreArray(nineteenFractions));
    // Writes are depth first: each record comes right before its nested records, and those come
    // before the next sibling. Type 44 is written once for each instruction that refers to it, not
    // merged into one row.
    EXPECT_THAT(written(),
                ElementsAre("characters 1", "character_character_type 21", "characters 2",
                            "character_character_type 22", "key_strokes 3", "games 40", "games_difficulty_type 41",
                            "games_game_instruction 42", "games_game_instruction_games_instruction_type 44",
                            "games_game_instruction 43", "games_game_instruction_games_instruction_type 44",
                            "games_levels 50", "games_levels_steps 51", "games_levels_steps 52",
                            "games_levels_steps 53", "games_levels 60", "games_levels_steps 61",
                            "games_levels_steps 62", "games_levels_steps 63", "dubious_key 70", "dubious_key_row 71",
                            "dubious_key_row_dubious_instruction_type 72", "dubious_key_row 73",
                            "message_categories 80", "message_categories_message_groups 81",
                            "message_categories_message_groups_message_details 82",
                            "message_categories_message_groups_message_details 83", "sound_configuration 90",
                            "configuration 100", "configuration_idle_scenario 101",
                            "configuration_configuration_lesson 102", "configuration_feedback_message 103",
                            "configuration_configuration_game 104",
                            "configuration_configuration_game_configuration_game_time 105",
                            "configuration_configuration_game_configuration_game_point 106",
                            "configuration_evaluation 107", "configuration_evaluation_accuracy 108",
                            "configuration_evaluation_speed 109", "configuration_evaluation_certificate_grade 110",
                            "configuration_evaluation_certificate_grade_accuracy_grade 111",
                            "configuration_evaluation_certificate_grade_certificate_grade_speed 112"));
    for (const QString& table : configurationTables()) {
        SCOPED_TRACE(table.toStdString());
        // DISTINCT returns nothing for an empty table, so ElementsAre("EN_HI") also requires every
        // one of the configuration tables to have received at least one row.
        EXPECT_THAT(column(QStringLiteral("SELECT DISTINCT course_language_id FROM \"%1\"").arg(table)),
                    ElementsAre("EN_HI"));
    }
}

TEST_F(ConfigurationContentSaveTest, StoresValuesByTheirRules)
{
    ASSERT_TRUE(save(documentOf(configurationDocument)).value());

    // Each case pairs a query with its expected first-column values. The "1" from IS NULL AND IS
    // NULL shows de_first_test and lesson_locked are real SQL NULLs, whereas missing
    // common_test_image, a finger outside the table ("Thumb"), missing flags and missing level
    // numbers are stored as the text "null". A step without a number is stored as 0, level_id
    // repeats the level's own id, and character_id is stored as empty text, which is why
    // "Hand.RIGHT null |" has nothing before the bar.
    const std::pair<const char*, QStringList> cases[] = {
        {"SELECT common_test_image FROM other_master_configuration_table", {"null"}},
        {"SELECT de_first_test IS NULL AND lesson_locked IS NULL FROM other_master_configuration_table", {"1"}},
        {"SELECT hi_first_test FROM other_master_configuration_table", {"7"}},
        {"SELECT finger || ' ' || hand || ' ' || uses_shift || ' ' || key_image_code || ' ' || created_at "
         "FROM other_master_characters_table",
         {"null Hand.RIGHT true 5 null", "Finger.INDEX Hand.LEFT null null null"}},
        {"SELECT name FROM other_master_character_character_type_table",
         {"CharacterTypeName.CHARACTER", "CharacterTypeName.NUMBER"}},
        {"SELECT published || ' ' || number || ' ' || game_id FROM other_master_games_table", {"0 8 40"}},
        {"SELECT name || ' ' || game_id FROM other_master_games_difficulty_type_table",
         {"DifficultyTypeName.CHARACTER_FALLING 40"}},
        {"SELECT game_instruction_type FROM other_master_games_game_instruction_table",
         {"DifficultyTypeName.TEXT", "DifficultyTypeName.TEXT"}},
        {"SELECT server_id || ' ' || level_id || ' ' || game_id || ' ' || number FROM other_master_games_levels_table",
         {"50 50 40 null", "60 60 40 null"}},
        {"SELECT server_id || ' ' || number || ' ' || game_id || ' ' || level_id "
         "FROM other_master_games_levels_steps_table",
         {"51 1 40 50", "52 2 40 50", "53 0 40 50", "61 1 40 60", "62 2 40 60", "63 3 40 60"}},
        {"SELECT hand || ' ' || finger || ' ' || character_id || '|' FROM other_master_dubious_key_row_table",
         {"Hand.RIGHT null |", "null null |"}},
        {"SELECT name || ' ' || row_id FROM other_master_dubious_key_row_dubious_instruction_type_table",
         {"DubiousInstructionTypeName.KEY_ACQUAINTANCE null"}},
        {"SELECT sound_file || ' ' || intent FROM other_master_sound_configuration_table", {"null appstart"}},
        {"SELECT enough || ' ' || configuration_game_id || ' ' || updated_at "
         "FROM other_master_configuration_configuration_game_configuration_game_time_table",
         {"null null null"}},
    };
    for (const auto& [sql, expected] : cases) {
        // Adds the failing query to any failure message, because all cases share one EXPECT.
        SCOPED_TRACE(sql);
        EXPECT_EQ(column(sql), expected);
    }
}

TEST_F(ConfigurationContentSaveTest, ADocumentWithEmptyListsStillSendsEveryFractionAndWritesTheConfiguration)
{
    recordWrites();
    OtherMasterModelBaseEntity document = documentOf(configurationDocument);
    // Empties all six top-level lists, leaving only the configuration record and its nested
    // records.
    document.characters.clear();
    document.keystrokes.clear();
    document.games.clear();
    document.dubiousKey.clear();
    document.messageCategories.clear();
    document.soundConfigurations.clear();

    EXPECT_TRUE(save(document).value());

    // The full list of fractions is still reported, so steps for empty lists are sent and not
    // skipped.
    EXPECT_THAT(progress, ElementsAreArray(nineteenFractions));
    // The 13 rows are configuration 100 and its twelve nested records, ids 101 to 112, with
    // nothing else written.
    EXPECT_EQ(written().size(), 13);
    EXPECT_EQ(written().front(), "configuration 100");
}

TEST_F(ConfigurationContentSaveTest, AFailingInsertEndsTheSaveAndKeepsTheRowsBeforeIt)
{
    struct FailureCase {
        const char* table;
        std::vector<double> fractions;
        QStringList lastRowsWritten;
        QStringList printed;
    };
    // In the steps case, progress stops after characters and keystrokes (0.125, 0.25). The last
    // rows logged are type 44 and level 50, because the insert of step 51 aborts and nothing after
    // it is written. Nothing is printed in that case.
    const FailureCase cases[] = {
        {"other_master_games_levels_steps_table", {0.125, 0.25}, {"games_game_instruction_games_instruction_type 44",
                                                                   "games_levels 50"}, {}},
        // The configuration record is printed as its failure and, unlike a swallowed failure,
        // ends the save: a course without it must not count as stored.
        {"other_master_configuration_table", {0.125, 0.25, 0.375, 0.5, 0.625, 0.75},
         {"message_categories_message_groups_message_details 83", "sound_configuration 90"},
         {"SQLite Exception: refused"}},
    };
    // The logging triggers are created once and kept for both cases; only the failing trigger and
    // the data are reset between cases.
    recordWrites();
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.table);
        failInsertsInto(failure.table);
        LogCapture log;

        const Outcome<bool> outcome = save(documentOf(configurationDocument));

        // A failed insert ends the save with no value at all, not with false.
        EXPECT_FALSE(outcome.hasValue());
        EXPECT_EQ(progress, failure.fractions);
        // Rows from before the failure stay in place, so the save does not roll back earlier
        // inserts.
        EXPECT_EQ(written().mid(written().size() - 2), failure.lastRowsWritten);
        EXPECT_EQ(log.lines(LogChannel::StandardOutput), failure.printed);
        // Drops the abort trigger and clears "written" and every configuration table, so the next
        // case starts from empty tables with only the logging triggers left.
        execute(QStringLiteral("DROP TRIGGER \"fail_%1\"").arg(failure.table));
        execute("DELETE FROM written");
        for (const QString& table : configurationTables())
            execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
    }
}

}  // namespace
}  // namespace tavrinex
