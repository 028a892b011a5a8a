/*
 * Checks that each local-database look-up of HomeRemoteDatasource runs only statements whose
 * SQLite plans search an index rather than scan a whole table. Each case runs on its own thread
 * and connection. The statements compiled during the run are found by comparing the sqlite_stmt
 * set before and after, and each one is planned with EXPLAIN QUERY PLAN. The fixture stores one
 * row of each linked kind so that look-ups which branch on earlier results reach all their
 * statements. A second test sums virtual machine steps to show that the expected-input-type load
 * does not grow with repeated rows per id.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/own_thread.h"
#include "support/progress_table.h"
#include "support/table_rows.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace tavrinex {
namespace {

using testing::DatabaseTest;
using testing::insertRow;
using testing::ProgressTable;
using testing::runOnOwnThread;

// The course every look-up and seeded row uses; SetUp also stores it as the current course
// language, so look-ups that read the stored course see the same value.
const QString course = "MR";

// One look-up case: name labels failures through SCOPED_TRACE, and run performs the look-up
// against the thread's datasource instance.
struct LookUpCase {
    const char* name;
    std::function<void(HomeRemoteDatasource&)> run;
    // Indexes some statement of the look-up must search; each of its statements searches one.
    std::vector<const char*> indexes;
};

// Sub-lesson S1 of lesson L1, in progress. SetUp stores it, and the save and completion cases pass
// it again, expecting a result of 1 from each.
UserProgressTableCompanion inProgressRun()
{
    UserProgressTableCompanion run = ProgressTable::row("mr", "S1");
    run.lesson_id = "L1";
    run.status = "in_progress";
    return run;
}

// All cases share the database seeded by one SetUp and run in list order, so cases that save
// progress or delete content change what later cases see.
std::vector<LookUpCase> lookUps()
{
    using Database = HomeRemoteDatasource;
    return {
        {"every lesson", [](Database& d) { d.fetchLessonDataFromLocalDb(course, LessonListCategory::all); },
         {"lesson_table_by_course_language"}},
        {"practice lessons", [](Database& d) { d.fetchLessonDataFromLocalDb(course, LessonListCategory::practice); },
         {"lesson_table_by_course_language"}},
        {"game lessons", [](Database& d) { d.fetchLessonDataFromLocalDb(course, LessonListCategory::games); },
         {"other_master_games_table_by_number", "lesson_table_by_course_language"}},
        {"test lessons", [](Database& d) { d.fetchLessonDataFromLocalDb(course, LessonListCategory::test); },
         {"lesson_type_table_by_course_language", "sub_lesson_table_by_lesson_type",
          "lesson_table_by_course_language"}},
        {"sub-lessons of a lesson", [](Database& d) { d.getSubLessonsDetailsById(course, "L1"); },
         {"sub_lesson_table_by_lesson"}},
        {"tasks of a sub-lesson", [](Database& d) { d.getListOfTaskFromLocalDb("S1"); }, {"task_table_by_sub_lesson"}},
        {"sub-tasks of a task", [](Database& d) { d.getListOfSubTaskFromLocalDb("T1"); }, {"sub_task_table_by_task"}},
        {"game of a lesson", [](Database& d) { d.fetchGamesDetails("1"); }, {"other_master_games_table_by_number"}},
        {"game difficulty", [](Database& d) { d.fetchGameDifficultyDetails("G1"); },
         {"other_master_games_difficulty_type_table_by_game"}},
        {"game levels", [](Database& d) { d.fetchGameLevelData("G1"); }, {"other_master_games_levels_table_by_game"}},
        {"level steps", [](Database& d) { d.fetchGameLevelStepsById("V1"); },
         {"other_master_games_levels_steps_table_by_level"}},
        {"game instructions", [](Database& d) { d.fetchGameInstructionsById("G1"); },
         {"other_master_games_game_instruction_table_by_game"}},
        {"key strokes", [](Database& d) { d.fetchKeyStrokesData(course); },
         {"other_master_key_strokes_table_by_course_language"}},
        {"configuration", [](Database& d) { d.fetchConfigData(course); },
         {"other_master_configuration_table_by_course_language"}},
        // By its primary key.
        {"user", [](Database& d) { d.fetchUserDetails(1); }, {}},
        {"configuration loaders",
         [](Database& d) {
             // These loaders are checked as one case: every statement they compile must search,
             // and each listed index must appear in at least one of their plans.
             d.fetchListOfLessonTypeObject(course);
             d.fetchAudioFromDatabase(course);
             d.fetchSideAudioFromDatabase(course);
             d.fetchAppStartingTune(course);
             d.fetchIdleScenarioData(course);
             d.fetchEvaluationData(course);
             d.fetchDubiousKeyDataFromLocalDb(course);
             d.fetchFeedbackMessageAndReinforcementData(course);
             d.fetchExpectedInputTypeWithItsId(course);
             d.fetchCharactersObjectFromLocalDatabase(course);
             d.fetchSoundConfigurationTableData();
         },
         {"other_master_message_categories_message_groups_message_details_table_by_course_language",
          "other_master_sound_configuration_table_by_course_language",
          "other_master_dubious_key_row_dubious_instruction_type_table_by_course_language",
          "expected_input_type_table_by_server_id", "other_master_characters_table_by_course_language"}},
        {"progress of the course", [](Database& d) { d.getProgressOfCurrentUser(); },
         {"user_progress_table_by_sub_lesson"}},
        {"progress save", [](Database& d) { EXPECT_EQ(d.fillUserProgressTable(inProgressRun()), 1); },
         {"user_progress_table_by_sub_lesson"}},
        {"progress completion",
         [](Database& d) { EXPECT_EQ(d.markSublessonToCompletedFromLocalDB(inProgressRun()), 1); },
         {"user_progress_table_by_sub_lesson"}},
        {"newest progress", [](Database& d) { EXPECT_TRUE(d.fetchCurrentSublessonProgressFromLocalDB()); },
         {"user_progress_table_by_sub_lesson"}},
        {"lesson resume", [](Database& d) { EXPECT_TRUE(d.fetchLessonProgressFromDB("L1")); },
         {"user_progress_table_by_sub_lesson", "sub_lesson_table_by_lesson"}},
        {"test unlock",
         [](Database& d) {
             // The lesson list from fetchLessonDataFromLocalDb feeds the locking walk, so lesson
             // L1 is there to look at; the list's own statements are checked too, since every
             // statement new to the run is checked.
             d.getLastTestCompletedForLessonLocking(d.fetchLessonDataFromLocalDb(course, LessonListCategory::all));
         },
         {"user_progress_table_by_sub_lesson", "sub_lesson_table_by_lesson"}},
        // Last: it empties the content tables.
        {"content wipe",
         [](Database& d) {
// Passed to TAVRINEX_WIPE_TABLES with three arguments per use; only operation is used here,
// turning each use into a call d.operation(course).
#define TAVRINEX_RUN_DELETE(operation, getter, fraction) d.operation(course);
             TAVRINEX_WIPE_TABLES(TAVRINEX_RUN_DELETE)
#undef TAVRINEX_RUN_DELETE
         },
         {"sub_task_table_by_task", "character_type_table_by_course_language"}},
    };
}

// The statements the connection holds compiled (SQLite's sqlite_stmt table); the database
// object keeps each statement it runs.
QSet<QString> compiledStatements(SqlExecutor& connection)
{
    // A set, so identical SQL text compiled twice counts once; a statement already compiled before
    // a run is not seen as new, which is why each case needs a fresh connection.
    QSet<QString> statements;
    for (const ResultRow& row : connection.query("SELECT sql FROM sqlite_stmt;"))
        statements.insert(std::get<QString>(row.value("sql")));
    return statements;
}

// SQLite's plan of the statement, its placeholders bound to null.
QStringList planOf(SqlExecutor& connection, const QString& sql)
{
    QStringList lines;
    // One null per '?' in the text, so a statement such as "... WHERE a = ? AND b = ?" is planned
    // with two bound nulls; each result row's detail column is one line of the plan.
    for (const ResultRow& row : connection.query("EXPLAIN QUERY PLAN " + sql, SqlValues(sql.count(u'?'))))
        lines << std::get<QString>(row.value("detail"));
    return lines;
}

// The plan's scans of tables: a scan of rows the statement made itself (a materialized walk)
// reads none.
QStringList tableScans(const QStringList& plan)
{
    // For the plan ["MATERIALIZE w", "SCAN w", "SCAN lesson_table"], "SCAN w" is removed and "SCAN
    // lesson_table" is left. Only lines equal to "SCAN " plus the materialized name are removed.
    QStringList scans = plan.filter(QRegularExpression("^SCAN "));
    for (const QString& made : plan.filter(QRegularExpression("^MATERIALIZE ")))
        scans.removeAll("SCAN " + made.sliced(QStringLiteral("MATERIALIZE ").size()));
    return scans;
}

// The virtual machine steps the connection's statements that name the table have taken.
qint64 stepsOfStatementsOn(SqlExecutor& connection, const QString& table)
{
    // The table name is matched as a substring of the SQL text, so statements naming any table
    // whose name contains it are summed as well.
    qint64 steps = 0;
    for (const ResultRow& row : connection.query("SELECT sql, nstep FROM sqlite_stmt;"))
        if (std::get<QString>(row.value("sql")).contains(table))
            steps += std::get<qint64>(row.value("nstep"));
    return steps;
}

// Seeds one lesson, game, lesson type, sub-lesson and progress row that link to one another, after
// the base fixture has opened the database.
class LookUpPlans : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        LocalSfStorage().changeCourseLanguage(course);
        // Rows that lead the look-ups through all their statements.
        SqlExecutor& file = database().database();
        // Lesson number 1 matches the game's number "1", which is the value the "game of a lesson"
        // case looks up.
        insertRow<LessonTable>(file, {{"server_id", "L1"}, {"number", qint64(1)}, {"course_language_id", course}});
        insertRow<OtherMasterGamesTable>(file, {{"number", "1"}, {"game_id", "G1"}, {"course_language_id", course}});
        insertRow<LessonTypeTable>(
            file, {{"server_id", "Y1"}, {"name", "LessonTypeName.CHARACTER_TEST"}, {"course_language_id", course}});
        // S1 links lesson L1 to lesson type Y1, so look-ups that start from either the lesson or
        // the lesson type find it.
        insertRow<SubLessonTable>(
            file, {{"server_id", "S1"}, {"lesson_id", "L1"}, {"lesson_type_id", "Y1"}, {"course_language_id", course}});
        // The in-progress row gives the newest-progress and lesson-resume cases a row to return,
        // which their EXPECT_TRUE checks require.
        UserProgressTableTable(file).insert(inProgressRun());
    }
};

TEST_F(LookUpPlans, EveryLookUpSearchesAnIndexInsteadOfReadingTheWholeTable)
{
    for (const LookUpCase& lookUp : lookUps()) {
        // A connection of its own, so the statements it compiles are the look-up's only.
        runOnOwnThread([&] {
            SCOPED_TRACE(lookUp.name);
            HomeRemoteDatasource& worker = HomeRemoteDatasource::instance();
            // Snapshot taken before the run, so the set difference below holds only statements
            // this look-up compiled.
            const QSet<QString> before = compiledStatements(worker.database());
            lookUp.run(worker);
            QStringList plans;
            for (const QString& sql : compiledStatements(worker.database()) - before) {
                const QStringList plan = planOf(worker.database(), sql);
                // EXPLAIN QUERY PLAN returns no rows for a plain insert, so there is no plan to
                // check.
                if (plan.isEmpty())
                    continue;  // an insert
                // The SQL followed by its plan, printed with any failure below.
                const std::string shown = (sql + '\n' + plan.join('\n')).toStdString();
                // A statement must search at least once and scan no table. A statement that
                // searches one table but scans another still fails on the second check.
                EXPECT_FALSE(plan.filter(QRegularExpression("^SEARCH ")).isEmpty()) << shown;
                EXPECT_TRUE(tableScans(plan).isEmpty()) << shown;
                plans += plan;
            }
            // Fails a case whose run compiled no statement with a plan, so an empty case cannot
            // pass by having nothing to check.
            EXPECT_FALSE(plans.isEmpty());
            // The trailing " (" makes the match exact: "sub_lesson_table_by_lesson" does not match
            // a plan line naming "sub_lesson_table_by_lesson_type (". A case with no listed
            // indexes, such as "user", is held only to the search and scan rules.
            for (const char* index : lookUp.indexes)
                EXPECT_FALSE(plans.filter(QStringLiteral("INDEX %1 (").arg(index)).isEmpty())
                    << index << " in\n" << plans.join('\n').toStdString();
        });
    }
}

TEST_F(LookUpPlans, TheExpectedInputTypesLoadTakesAsManyStepsForManyRowsOfEachIdAsForOne)
{
    // Runs the load on a fresh connection, so the sqlite_stmt counters hold only this load's
    // steps. steps is captured by reference and read after runOnOwnThread returns.
    const auto stepsOfLoad = [] {
        qint64 steps = 0;
        runOnOwnThread([&] {
            HomeRemoteDatasource& worker = HomeRemoteDatasource::instance();
            worker.fetchExpectedInputTypeWithItsId(course);
            steps = stepsOfStatementsOn(worker.database(), "expected_input_type_table");
        });
        return steps;
    };
    // A row per sub-task, as the content sync stores them.
    const auto storeSubTasks = [&](int count) {
        // One transaction per call; each round inserts one row for each of four ids, so count
        // rounds leave count rows per id.
        database().transaction([&] {
            for (int subTask = 0; subTask < count; ++subTask)
                for (const char* id : {"2", "null", "1", ""})
                    insertRow<ExpectedInputTypeTable>(
                        database().database(),
                        {{"server_id", id}, {"name", "LessonTypeName.EXACT"}, {"course_language_id", course}});
        });
    };
    // One round gives one row per id, four rows in all.
    storeSubTasks(1);
    const qint64 oneRowEach = stepsOfLoad();
    // 299 more rounds make 300 rows per id, 1200 in all; the load must still take exactly the
    // steps it took for 4 rows.
    storeSubTasks(299);
    EXPECT_EQ(stepsOfLoad(), oneRowEach);
}

}  // namespace
}  // namespace tavrinex
