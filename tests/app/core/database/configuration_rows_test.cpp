/*
 * Tests concrete configuration tables against a temporary SQLite file. It covers how rows and
 * insert/update records print as text and JSON, and how the root table's later nullable columns
 * behave. It also checks CHECK constraints that keep flags to 0 and 1, upper-case grade columns
 * mapped to lower-case fields, and ordering that follows a column's storage type. The fixture
 * creates each table on demand, and the instruction and step helpers build records that differ
 * only in their number.
 */
#include "core/database/sqlite_connection.h"
#include "core/database/tables/configuration_tables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex;

namespace {

// Only the five text columns are set; the later nullable columns stay empty and print as null.
OtherMasterConfigurationTableData rootRow()
{
    return {.serverId = "1", .createdAt = "null", .updatedAt = "null", .commonTestImage = "null",
            .courseLanguageId = "MR"};
}

TEST(ConfigurationRowText, IdleRowAndRecordPrintAsTheFamilyForms)
{
    // Positional values follow the column order. Every column here is text, so JSON quotes even
    // numeric-looking values.
    const OtherMasterConfigurationIdleScenarioTableData idle{"4", "2", "10", "3", "null", "null", "1", "MR"};
    EXPECT_EQ(idle.toString().toStdString(),
              "OtherMasterConfigurationIdleScenarioTableData(serverId: 4, tickerSound: 2, repeatInterval: 10, "
              "repetitionCount: 3, createdAt: null, updatedAt: null, configurationId: 1, courseLanguageId: MR)");
    EXPECT_EQ(idle.toJson().dump(),
              R"({"serverId":"4","tickerSound":"2","repeatInterval":"10","repetitionCount":"3","createdAt":"null",)"
              R"("updatedAt":"null","configurationId":"1","courseLanguageId":"MR"})");

    // A default-constructed record has every field absent; rowid appears in its text form but is
    // not among the validated fields.
    const OtherMasterConfigurationIdleScenarioTableCompanion absent;
    EXPECT_EQ(absent.toString().toStdString(),
              "OtherMasterConfigurationIdleScenarioTableCompanion(serverId: Value.absent(), "
              "tickerSound: Value.absent(), repeatInterval: Value.absent(), repetitionCount: Value.absent(), "
              "createdAt: Value.absent(), updatedAt: Value.absent(), configurationId: Value.absent(), "
              "courseLanguageId: Value.absent(), rowid: Value.absent())");
    // Insert validation gives one bullet line per required field, each ending in a newline; the
    // same record passes update validation.
    EXPECT_EQ(OtherMasterConfigurationIdleScenarioTableTable::validateIntegrity(absent, true).text().toStdString(),
              "• serverId: This value was required, but isn't present\n"
              "• tickerSound: This value was required, but isn't present\n"
              "• repeatInterval: This value was required, but isn't present\n"
              "• repetitionCount: This value was required, but isn't present\n"
              "• createdAt: This value was required, but isn't present\n"
              "• updatedAt: This value was required, but isn't present\n"
              "• configurationId: This value was required, but isn't present\n"
              "• courseLanguageId: This value was required, but isn't present\n");
    EXPECT_TRUE(OtherMasterConfigurationIdleScenarioTableTable::validateIntegrity(absent, false).isValid());
}

TEST(ConfigurationRowText, RootRowShowsNullForItsAbsentLaterColumns)
{
    EXPECT_EQ(rootRow().toString().toStdString(),
              "OtherMasterConfigurationTableData(serverId: 1, createdAt: null, updatedAt: null, "
              "commonTestImage: null, courseLanguageId: MR, lesson_locked: null, mr_first_test: null, "
              "en_first_test: null, en_mr_first_test: null, hi_first_test: null, mr_master_test: null, "
              "en_master_test: null, en_mr_master_test: null, hi_master_test: null, de_first_test: null, "
              "de_master_test: null, en_hi_first_test: null, en_hi_master_test: null, en_kn_first_test: null, "
              "en_kn_master_test: null)");
    // Text placeholders stay the quoted string null in JSON, while the empty optional columns
    // become JSON null.
    EXPECT_EQ(rootRow().toJson().dump(),
              R"({"serverId":"1","createdAt":"null","updatedAt":"null","commonTestImage":"null",)"
              R"("courseLanguageId":"MR","lesson_locked":null,"mr_first_test":null,"en_first_test":null,)"
              R"("en_mr_first_test":null,"hi_first_test":null,"mr_master_test":null,"en_master_test":null,)"
              R"("en_mr_master_test":null,"hi_master_test":null,"de_first_test":null,"de_master_test":null,)"
              R"("en_hi_first_test":null,"en_hi_master_test":null,"en_kn_first_test":null,"en_kn_master_test":null})");

    // Setting two optional columns prints true and 7 in place, and the next column still prints
    // null.
    OtherMasterConfigurationTableData locked = rootRow();
    locked.lesson_locked = true;
    locked.mr_first_test = 7;
    EXPECT_TRUE(locked.toString().contains("lesson_locked: true, mr_first_test: 7, en_first_test: null"));
}

class ConfigurationRows : public ::testing::Test {
protected:
    template <typename Table>
    Table created()
    {
        // The table's own create statement runs before it is bound, so each test starts from an
        // empty table.
        connection.execute(Table::createStatement());
        return Table(connection);
    }

    QTemporaryDir folder;
    SqliteConnection connection{folder.filePath("configuration.db")};
};

TEST_F(ConfigurationRows, RootRowKeepsNoneAndTheLockFlagTakesOnlyZeroOrOne)
{
    const auto root = created<OtherMasterConfigurationTableTable>();
    // Explicit nullopt for the two optional fields reads back the same as rootRow, where they were
    // never set.
    root.insert(OtherMasterConfigurationTableCompanion{.serverId = "1", .createdAt = "null", .updatedAt = "null",
                                                       .commonTestImage = "null", .courseLanguageId = "MR",
                                                       .lesson_locked = std::nullopt, .mr_first_test = std::nullopt});
    EXPECT_EQ(root.select(), std::vector{rootRow()});

    // Through raw SQL, the CHECK constraint refuses 2; 1 is accepted and reads back as true, and
    // the integer column as 40.
    EXPECT_THROW(connection.execute("UPDATE other_master_configuration_table SET lesson_locked = 2;"), SqliteError);
    connection.execute("UPDATE other_master_configuration_table SET lesson_locked = 1, en_kn_master_test = 40;");
    const auto updated = root.select().at(0);
    EXPECT_EQ(updated.lesson_locked, true);
    EXPECT_EQ(updated.en_kn_master_test, 40);
    EXPECT_NE(updated, rootRow());
}

TEST_F(ConfigurationRows, CertificateGradesAreStoredUnderUpperCaseColumnsAndReadIntoLowerCaseFields)
{
    const auto grades = created<OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTableTable>();
    const OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTableCompanion record{
        .serverId = "9", .a = "90", .b = "75", .c = "60", .createdAt = "null", .updatedAt = "null",
        .certificateGradeId = "3", .courseLanguageId = "MR"};
    grades.insert(record);
    // toColumns uses the SQL names, so the grade columns appear upper case among lower-case
    // others.
    EXPECT_EQ(record.toColumns().names, (QStringList{"server_id", "A", "B", "C", "created_at", "updated_at",
                                                      "certificate_grade_id", "course_language_id"}));

    const ResultRow stored = connection.query("SELECT \"A\", \"B\", \"C\" FROM "
                                              "other_master_configuration_evaluation_certificate_grade_accuracy_grade_table;")
                                 .at(0);
    EXPECT_EQ(stored.value("A"), SqlValue(QString("90")));
    EXPECT_EQ(stored.value("C"), SqlValue(QString("60")));

    // The mapped row exposes them as a, b and c.
    const auto row = grades.select().at(0);
    EXPECT_EQ(row.toJson().dump(), R"({"serverId":"9","a":"90","b":"75","c":"60","createdAt":"null",)"
                                   R"("updatedAt":"null","certificateGradeId":"3","courseLanguageId":"MR"})");
    // The reader asks for the exact names: a result row labelled in lower case has no grade columns.
    ResultRow lowerCase;
    // Builds a row holding only the three grade values, keyed a, b and c.
    for (auto it = stored.begin(); it != stored.end(); ++it)
        lowerCase.insert(it.key().toLower(), it.value());
    EXPECT_THROW(OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTableTable::map(lowerCase),
                 RowMappingError);

    // The speed record leaves b out, so insert validation reports that single field.
    OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTableCompanion speed{
        .serverId = "9", .a = "1", .c = "3", .createdAt = "null", .updatedAt = "null", .certificateGradeId = "3",
        .courseLanguageId = "MR"};
    EXPECT_EQ(OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTableTable::validateIntegrity(
                  speed, true)
                  .text()
                  .toStdString(),
              "• b: This value was required, but isn't present\n");
}

// serverId and number share the given text. instructionType is a Value, so a caller can pass {} to
// leave it absent.
OtherMasterGamesGameInstructionTableCompanion instruction(const QString& number, Value<QString> type)
{
    return {.serverId = number, .number = number, .instruction = "Listen", .instructionAudio = "i.mp3",
            .audio = "a.mp3", .gameId = "5", .instructionType = std::move(type), .courseLanguageId = "MR"};
}

// number is stored as an integer, and serverId is its decimal text.
OtherMasterGamesLevelsStepsTableCompanion step(qint64 number)
{
    return {.serverId = QString::number(number), .number = number, .instruction = "ka", .instructionAudio = "k.mp3",
            .expectedInput = "ka", .image = "null", .gameId = "5", .levelId = "8", .courseLanguageId = "MR"};
}

TEST_F(ConfigurationRows, InstructionNumbersSortAsTextAndStepNumbersAsIntegers)
{
    const auto instructions = created<OtherMasterGamesGameInstructionTableTable>();
    const auto steps = created<OtherMasterGamesLevelsStepsTableTable>();
    // Inserted out of order so that the sorting shows.
    for (const QString number : {"2", "10", "1"})
        instructions.insert(instruction(number, QString("DifficultyTypeName.TEXT")));
    for (const qint64 number : {10, 2, 9})
        steps.insert(step(number));

    std::vector<QString> instructionOrder;
    for (const auto& row : instructions.select({}, OtherMasterGamesGameInstructionTable::number.ascending()))
        instructionOrder.push_back(row.number);
    // Text numbers sort character by character, so 10 falls between 1 and 2. Integer step numbers
    // sort numerically, filtered on level 8, which every step has.
    EXPECT_EQ(instructionOrder, (std::vector<QString>{"1", "10", "2"}));

    std::vector<qint64> stepOrder;
    for (const auto& row : steps.select(OtherMasterGamesLevelsStepsTable::levelId == "8",
                                        OtherMasterGamesLevelsStepsTable::number.ascending()))
        stepOrder.push_back(row.number);
    EXPECT_EQ(stepOrder, (std::vector<qint64>{2, 9, 10}));
    // The unordered select is taken to return the first insert, 10, and the integer column becomes
    // a JSON number rather than text.
    EXPECT_EQ(steps.select().at(0).toJson()["number"], 10);
}

TEST_F(ConfigurationRows, GameRowsKeepTheirKindsAndTheInstructionTypeItsColumnName)
{
    const auto games = created<OtherMasterGamesTableTable>();
    const OtherMasterGamesTableCompanion game{.serverId = "5", .number = "12", .name = "Falling letters",
                                              .nameAudio = "null", .published = false, .gameId = "5",
                                              .courseLanguageId = "MR"};
    games.insert(game);
    // published is a flag and reads back as JSON false; the other columns stay text.
    EXPECT_EQ(games.select().at(0).toJson().dump(),
              R"({"serverId":"5","number":"12","name":"Falling letters","nameAudio":"null","published":false,)"
              R"("gameId":"5","courseLanguageId":"MR"})");
    // Values outside 0 and 1, such as 2 or -1, are refused by the CHECK on published.
    for (const QString published : {"2", "-1"})
        EXPECT_THROW(connection.execute("UPDATE other_master_games_table SET published = " + published + ";"),
                     SqliteError);

    // The seventh bound column is the instruction type, stored as game_instruction_type; leaving
    // it absent makes it the only insert failure.
    EXPECT_EQ(instruction("1", QString("DifficultyTypeName.AUDIO")).toColumns().names.at(6), "game_instruction_type");
    EXPECT_EQ(OtherMasterGamesGameInstructionTableTable::validateIntegrity(instruction("1", {}), true).text(),
              "• instructionType: This value was required, but isn't present\n");
}

}  // namespace
