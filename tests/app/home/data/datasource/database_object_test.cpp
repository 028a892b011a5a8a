/*
 * Checks how HomeRemoteDatasource creates, opens and upgrades its SQLite file. Helpers write files
 * in the layouts earlier versions left, by expanding TAVRINEX_DATABASE_SCHEMA with some columns,
 * tables or indexes left out, and mark each with a user version. Each test then runs a query
 * through database(), which opens and upgrades the file, and inspects the result with a separate
 * SqliteConnection. The tests also cover the file's permission bits, reading while another
 * connection holds the write lock, a failed upgrade, an unopenable path, and one datasource object
 * and connection per thread.
 */
#include "core/database/database_errors.h"
#include "core/database/sqlite_connection.h"
#include "core/database/table_sql.h"
#include "core/database/tables/othermaster_configuration_version2_columns.h"
#include "home/data/datasource/database_indexes.h"
#include "support/database_test.h"
#include "support/file_mode.h"
#include "support/open_file_handles.h"
#include "support/own_thread.h"
#include "support/table_rows.h"
#include "support/thrown_message.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace tavrinex {
namespace {

using testing::DatabaseTest;
using testing::insertRow;
using testing::openHandles;
using testing::runOnOwnThread;
using testing::thrownMessage;
using ::testing::ElementsAreArray;

// The 41 tables a current file holds, in creation order, with the two progress tables last.
const std::vector<QString> schemaList = {
    "user_table", "lesson_table", "character_type_table", "expected_input_type_table", "lesson_type_table",
    "reinforcement_table", "reinforcement_type_table", "sub_lesson_table", "sub_task_table", "task_table",
    "other_master_character_character_type_table", "other_master_characters_table",
    "other_master_configuration_configuration_game_table", "other_master_configuration_configuration_lesson_table",
    "other_master_configuration_evaluation_accuracy_table",
    "other_master_configuration_evaluation_certificate_grade_accuracy_grade_table",
    "other_master_configuration_evaluation_certificate_grade_certificate_grade_speed_table",
    "other_master_configuration_evaluation_certificate_grade_table",
    "other_master_configuration_evaluation_speed_table", "other_master_configuration_evaluation_table",
    "other_master_configuration_feedback_message_table", "other_master_configuration_idle_scenario_table",
    "other_master_configuration_table", "other_master_dubious_key_table",
    "other_master_dubious_key_row_dubious_instruction_type_table", "other_master_dubious_key_row_table",
    "other_master_games_difficulty_type_table", "other_master_games_game_instruction_table",
    "other_master_games_game_instruction_games_instruction_type_table", "other_master_games_levels_steps_table",
    "other_master_games_levels_table", "other_master_games_table", "other_master_key_strokes_table",
    "other_master_message_categories_table",
    "other_master_message_categories_message_groups_message_details_table",
    "other_master_message_categories_message_groups_table", "other_master_sound_configuration_table",
    "other_master_configuration_configuration_game_configuration_game_point_table",
    "other_master_configuration_configuration_game_configuration_game_time_table", "user_progress_table",
    "unsent_progress_table"};

// The file's tables in creation order, without SQLite's own.
std::vector<QString> tablesOf(SqliteConnection& connection)
{
    std::vector<QString> names;
    // sqlite_master rowids follow creation order; sqlite_sequence is skipped because SQLite
    // creates it by itself for AUTOINCREMENT tables.
    for (const ResultRow& row : connection.query("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                 "name <> 'sqlite_sequence' ORDER BY rowid;"))
        names.push_back(std::get<QString>(row.value("name")));
    return names;
}

// The file's indexes by name, without SQLite's own.
std::vector<QString> indexesOf(SqliteConnection& connection)
{
    std::vector<QString> names;
    // Automatic indexes are named sqlite_autoindex_..., so the LIKE drops them; sorting by name
    // makes the list comparable with everyIndex().
    for (const ResultRow& row : connection.query("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                 "name NOT LIKE 'sqlite_%' ORDER BY name;"))
        names.push_back(std::get<QString>(row.value("name")));
    return names;
}

std::vector<QString> everyIndex()
{
    std::vector<QString> names;
    for (const TableIndex& index : databaseIndexes())
        names.push_back(index.name);
    // Sorted the same way as indexesOf, so equality ignores the order in which databaseIndexes()
    // lists them.
    std::ranges::sort(names);
    return names;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file as version 1 left it: no "weightage" and "lesson_type_name", none of the later
// configuration columns, no progress tables; two lessons and a configuration row.
void writeVersion1File(const QString& path)
{
    // Marks the columns later versions added: the two lesson columns and every name in
    // otherMasterConfigurationVersion2Columns.
    const auto isLater = [](const ColumnDef& column) {
        const QString name = QString::fromUtf8(column.sqlName);
        if (name == "weightage" || name == "lesson_type_name")
            return true;
        return std::any_of(otherMasterConfigurationVersion2Columns.begin(), otherMasterConfigurationVersion2Columns.end(),
                           [&](const char* later) { return name == later; });
    };
    SqliteConnection connection(path);
// Both progress tables are left out, and every other table is created with only its earlier
// columns.
#define TAVRINEX_CREATE_OLDER(field, Definition)                                          \
    if (!QString(Definition::sqlName).endsWith("progress_table")) {                       \
        std::vector<ColumnDef> columns;                                                   \
        for (const ColumnDef& column : Definition::columnDefs)                            \
            if (!isLater(column))                                                         \
                columns.push_back(column);                                                \
        connection.execute(createTableStatement(Definition::sqlName, columns));            \
    }
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_CREATE_OLDER)
#undef TAVRINEX_CREATE_OLDER
    connection.execute("INSERT INTO lesson_table (server_id, number, name, created_at, updated_at, info_quitting, "
                       "info_success, name_audio, info_quitting_audio, info_success_audio, practice_only, "
                       "course_language_id) VALUES ('L1', 1, 'First', '', '', '', '', '', '', '', 0, 'MR'), "
                       "('L2', 2, 'Second', '', '', '', '', '', '', '', 1, 'MR');");
    // The values are positional, so the configuration table here has exactly the five columns this
    // layout kept.
    connection.execute("INSERT INTO other_master_configuration_table VALUES ('C1', '', '', 'image.png', 'MR');");
    connection.setUserVersion(1);
}

// A file as version 2 left it before the indexes: every table, two rows in each.
void writeVersion2FileWithoutIndexes(const QString& path)
{
    SqliteConnection connection(path);
// Every table is made from the current definition and given two rows of default values; no index
// is created, and the version is already 2.
#define TAVRINEX_CREATE_AND_FILL(field, Definition)                                              \
    connection.execute(TableDescription<Definition>::createStatement());                        \
    insertRow<Definition>(connection, {});                                                       \
    insertRow<Definition>(connection, {});
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_CREATE_AND_FILL)
#undef TAVRINEX_CREATE_AND_FILL
    connection.setUserVersion(2);
}

// A version 2 file from before the unsent progress, with its indexes.
void writeVersion2FileBeforeUnsentProgress(const QString& path)
{
    writeVersion2FileWithoutIndexes(path);
    SqliteConnection connection(path);
    // Dropped from a full file, so the opening must add the table to a file already at version 2.
    connection.execute("DROP TABLE unsent_progress_table;");
    for (const TableIndex& index : databaseIndexes())
        connection.execute(index.createStatement());
}

// A version 2 file with the indexes of before the expected input types' index by id: theirs was
// on the course language alone.
void writeVersion2FileWithEarlierIndexes(const QString& path)
{
    writeVersion2FileWithoutIndexes(path);
    SqliteConnection connection(path);
    // Every current index except those on expected_input_type_table, which instead gets the older
    // index on course language alone.
    for (const TableIndex& index : databaseIndexes())
        if (index.table != QLatin1String(ExpectedInputTypeTable::sqlName))
            connection.execute(index.createStatement());
    connection.execute(
        tableIndex("expected_input_type_table_by_course_language", ExpectedInputTypeTable::courseLanguageId)
            .createStatement());
}

// A version 2 file whose unsent progress came before the records' owner, the record as sent and
// the refusal: the unsent table without those columns, holding one record.
void writeVersion2FileBeforeUnsentOwners(const QString& path)
{
    // Starts from the file without the unsent table, so the older table can be created here with
    // the three owner columns taken out.
    writeVersion2FileBeforeUnsentProgress(path);
    SqliteConnection connection(path);
    std::vector<ColumnDef> columns;
    for (const ColumnDef& column : UnsentProgressTable::columnDefs)
        if (!QStringList{"user_id", "sent_record", "refused_status"}.contains(QString::fromUtf8(column.sqlName)))
            columns.push_back(column);
    connection.execute(createTableStatement(UnsentProgressTable::sqlName, columns));
    // One record with every older column set; the three missing columns must read back as null
    // after the upgrade.
    connection.execute("INSERT INTO unsent_progress_table (lesson_id, lesson_name, language, status, sublesson_id, "
                       "lesson_completed, last_update_at_local, speed, accuracy, score, locale) "
                       "VALUES ('3', 'Home row', 'hi', 'completed', '9', 1, 1714552200, 12.5, 95.0, 0, 'HI');");
}

// Every row of every table, in stored order.
std::vector<std::vector<ResultRow>> everyRow(SqliteConnection& connection)
{
    std::vector<std::vector<ResultRow>> rows;
// One result list per table in schema order, each read by rowid, so two reads of an unchanged file
// compare equal.
#define TAVRINEX_READ_TABLE(field, Definition) \
    rows.push_back(connection.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid;").arg(Definition::sqlName)));
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_READ_TABLE)
#undef TAVRINEX_READ_TABLE
    return rows;
}

TEST_F(DatabaseTest, ANewFileGetsEveryTableInSchemaOrderAndVersion2)
{
    // This first query is what creates the file.
    EXPECT_TRUE(database().lessonTable().select().empty());

    SqliteConnection file(databasePath());
    EXPECT_THAT(tablesOf(file), ElementsAreArray(schemaList));
    EXPECT_EQ(file.userVersion(), 2);
}

TEST_F(DatabaseTest, ANewFileAndItsJournalAreForTheirOwnerOnly)
{
    const testing::UsualUmask usualUmask;
    database().userProgressTable().select();
    EXPECT_EQ(testing::fileMode(databasePath()), 0600);
    // A journal lives while a transaction writes.
    int journalMode = -1;
    database().transaction([&] {
        insertRow<UserProgressTable>(database().database(), {{"lesson_id", "1"}});
        journalMode = testing::fileMode(databasePath() + "-journal");
    });
    EXPECT_EQ(journalMode, 0600);
}

TEST_F(DatabaseTest, AVersion1FileIsUpgradedKeepingItsRows)
{
    writeVersion1File(databasePath());

    // Opening upgrades the file, and the two old rows come back in order with the new columns
    // filled.
    const auto lessons = database().lessonTable().select();
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[1].name, "Second");
    EXPECT_TRUE(lessons[1].practiceOnly);
    // Lesson columns added by the upgrade read as 0 and empty text, while the configuration's
    // added columns read as null.
    EXPECT_EQ(lessons[1].weightage, 0);
    EXPECT_EQ(lessons[1].lesson_type_name, "");
    const auto configuration = database().fetchConfigData("MR");
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->commonTestImage, "image.png");
    EXPECT_EQ(configuration->lesson_locked, std::nullopt);
    EXPECT_EQ(configuration->en_kn_master_test, std::nullopt);
    // The progress tables the version 1 file lacked exist after the upgrade, empty.
    EXPECT_TRUE(database().userProgressTable().select().empty());

    SqliteConnection file(databasePath());
    EXPECT_EQ(file.userVersion(), 2);
}

TEST_F(DatabaseTest, ANewAnUpgradedAndAnEarlierVersion2FileAllGetEveryTableAndIndex)
{
    // new writes nothing, so its row shows a file created from scratch; each of the others starts
    // from one earlier layout.
    const std::pair<const char*, std::function<void(const QString&)>> files[] = {
        {"new", [](const QString&) {}},
        {"version 1", writeVersion1File},
        {"version 2 without indexes", writeVersion2FileWithoutIndexes},
        {"version 2 without the unsent progress", writeVersion2FileBeforeUnsentProgress},
        {"version 2 before the unsent records' owners", writeVersion2FileBeforeUnsentOwners},
        {"version 2 with an index since replaced", writeVersion2FileWithEarlierIndexes},
    };
    for (const auto& [name, write] : files) {
        SCOPED_TRACE(name);
        // Closing and deleting before each write makes the next query open the freshly written
        // file.
        database().close();
        QFile::remove(databasePath());
        write(databasePath());

        // Any query opens and upgrades the file.
        database().lessonTable().select();

        SqliteConnection file(databasePath());
        EXPECT_THAT(tablesOf(file), ElementsAreArray(schemaList));
        EXPECT_EQ(indexesOf(file), everyIndex());
        EXPECT_EQ(file.userVersion(), 2);
    }
}

TEST_F(DatabaseTest, AnEarlierVersion2FileKeepsEveryRowWhenItGetsTheIndexes)
{
    writeVersion2FileWithoutIndexes(databasePath());
    const auto before = [&] {
        SqliteConnection file(databasePath());
        return everyRow(file);
    }();
    // before[0] is user_table, the first table in schema order, holding the two rows written.
    ASSERT_EQ(before[0].size(), 2u);

    // This query opens the file and adds the indexes; every row of every table must stay as it
    // was.
    EXPECT_EQ(database().subTaskTable().select().size(), 2u);

    SqliteConnection file(databasePath());
    EXPECT_EQ(everyRow(file), before);
    EXPECT_EQ(indexesOf(file), everyIndex());
}

TEST_F(DatabaseTest, AnUnsentRecordKeptBeforeItsOwnerWasKnownSurvivesTheUpgrade)
{
    writeVersion2FileBeforeUnsentOwners(databasePath());

    // The record keeps its older values, and the three columns it lacked read as null.
    const auto records = database().unsentProgressTable().select();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].sublesson_id, "9");
    EXPECT_EQ(records[0].locale, "HI");
    EXPECT_EQ(records[0].speed, 12.5);
    // The stored integer is seconds since the epoch and comes back as that moment.
    EXPECT_EQ(records[0].last_update_at_local, QDateTime::fromSecsSinceEpoch(1714552200));
    EXPECT_EQ(records[0].user_id, std::nullopt);
    EXPECT_EQ(records[0].sent_record, std::nullopt);
    EXPECT_EQ(records[0].refused_status, std::nullopt);
}

TEST_F(DatabaseTest, AnUpToDateFileOpensWhileAnotherConnectionHoldsTheWriteLock)
{
    database().lessonTable().select();
    database().close();
    // The datasource is closed first, so its next opening happens while this connection holds the
    // write lock.
    SqliteConnection worker(databasePath());
    // BEGIN IMMEDIATE takes the write lock at once, and the row inserted under it stays
    // uncommitted.
    worker.execute("BEGIN IMMEDIATE;");
    insertRow<LessonTable>(worker, {{"server_id", "W1"}, {"course_language_id", "MR"}});

    // Taking the write lock at opening would fail here after the busy wait.
    EXPECT_TRUE(database().lessonTable().select().empty());
    worker.execute("COMMIT;");
    // After the commit, the same datasource sees the worker's row.
    EXPECT_EQ(database().lessonTable().select().size(), 1u);
}

TEST_F(DatabaseTest, AFailedUpgradeLeavesTheFileAsItWasAndIsTriedAgainAtTheNextOpening)
{
    writeVersion1File(databasePath());
    {
        // An index of the progress table's name makes the last upgrade step fail.
        SqliteConnection file(databasePath());
        file.execute("CREATE INDEX \"user_progress_table\" ON \"lesson_table\" (\"number\");");
    }
    // Taken before any opening, so the failed upgrade can be shown to leave every byte as it was.
    const QByteArray before = contentOf(databasePath());

    // The thrown text must mention the clashing name.
    const auto first = thrownMessage([&] { database().lessonTable().select(); });
    ASSERT_TRUE(first);
    EXPECT_THAT(first->toStdString(), ::testing::HasSubstr("user_progress_table"));
    // The same object does not try again.
    EXPECT_EQ(thrownMessage([&] { database().fetchConfigData("MR"); }), first);
    // Unchanged bytes mean that no step before the failing one stayed in the file.
    EXPECT_EQ(contentOf(databasePath()), before);

    {
        SqliteConnection file(databasePath());
        file.execute("DROP INDEX \"user_progress_table\";");
    }
    // Only a new opening after close() tries the upgrade again; after it, the two version 1
    // lessons are there.
    database().close();
    EXPECT_EQ(database().lessonTable().select().size(), 2u);
    SqliteConnection file(databasePath());
    EXPECT_EQ(file.userVersion(), 2);
}

TEST_F(DatabaseTest, AFileAtVersion2OrAboveGetsNoTableButTheIndexesOfItsTables)
{
    // A version above 2 is treated like 2: no missing table is added, only the indexes of the
    // tables present are created, and the version is written back as 2.
    for (const int version : {2, 3}) {
        SCOPED_TRACE(version);
        QFile::remove(databasePath());
        {
            SqliteConnection file(databasePath());
            file.execute(LessonTableTable::createStatement());
            file.setUserVersion(version);
        }
        EXPECT_TRUE(database().lessonTable().select().empty());
        database().close();

        SqliteConnection file(databasePath());
        EXPECT_THAT(tablesOf(file), ElementsAreArray({QString("lesson_table")}));
        EXPECT_THAT(indexesOf(file), ElementsAreArray({QString("lesson_table_by_course_language")}));
        EXPECT_EQ(file.userVersion(), 2);
    }
}

TEST_F(DatabaseTest, AFileSqliteCannotOpenIsTriedAgainAtTheNextStatement)
{
    // The support folder's place is taken by a file, so the folder cannot be made.
    const QString blocked = folder.filePath("blocked");
    QFile(blocked).open(QIODevice::WriteOnly);
    // The database folder follows this variable, so the path to be opened lies under the blocked
    // name.
    qputenv("TAVRINEX_SUPPORT_DIR", blocked.toUtf8());

    // Unlike a failed upgrade, an opening that SQLite itself refuses is not remembered, and the
    // next statement tries again.
    EXPECT_THROW(database().lessonTable().select(), SqliteError);

    QFile::remove(blocked);
    // With the blocking file gone, the folder can be made and the database file is created inside
    // it.
    EXPECT_TRUE(database().lessonTable().select().empty());
    EXPECT_TRUE(QFile::exists(QDir(blocked).filePath("tavrin_database_client_release_2")));
}

TEST_F(DatabaseTest, EachThreadHasItsOwnObjectAndAWorkerClosesItsConnection)
{
    // instance() is per thread: it returns the same object on repeated calls here and a different
    // one on another thread.
    HomeRemoteDatasource* uiObject = &HomeRemoteDatasource::instance();
    EXPECT_EQ(&HomeRemoteDatasource::instance(), uiObject);
    database().lessonTable().select();
    const int uiHandles = openHandles(databasePath());
    ASSERT_GE(uiHandles, 1);

    const auto workerFailure = thrownMessage([&] {
        runOnOwnThread([&] {
            HomeRemoteDatasource& worker = HomeRemoteDatasource::instance();
            EXPECT_NE(&worker, uiObject);
            EXPECT_EQ(&HomeRemoteDatasource::instance(), &worker);
            insertRow<LessonTable>(worker.database(), {{"server_id", "W1"}, {"course_language_id", "MR"}});
            // The worker's connection opens as many handles as the UI thread's, doubling the
            // count.
            EXPECT_EQ(openHandles(databasePath()), 2 * uiHandles);
            // Thrown on the worker; runOnOwnThread passes it back to thrownMessage on this thread.
            throw AppError("worker failed");
        });
    });

    EXPECT_EQ(workerFailure, "worker failed");
    // The worker's handles were released when its thread ended, even though it ended by throwing.
    EXPECT_EQ(openHandles(databasePath()), uiHandles);
    // The worker's insert was committed and is visible through the UI thread's connection.
    const auto lessons = database().lessonTable().select();
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_EQ(lessons[0].serverId, "W1");
}

TEST_F(DatabaseTest, AWorkersWriteMakesTheUiThreadWaitInsteadOfFail)
{
    database().lessonTable().select();
    std::promise<void> locked;
    std::promise<void> uiWaiting;
    // The worker holds the write lock from BEGIN IMMEDIATE until COMMIT, which comes 200 ms after
    // the UI thread signals that it is about to write.
    std::thread worker([&] {
        SqlExecutor& executor = HomeRemoteDatasource::instance().database();
        executor.execute("BEGIN IMMEDIATE;");
        insertRow<LessonTable>(executor, {{"server_id", "W1"}, {"course_language_id", "MR"}});
        locked.set_value();
        uiWaiting.get_future().wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        executor.execute("COMMIT;");
        // Closes this thread's own datasource before the thread ends.
        HomeRemoteDatasource::instance().close();
    });
    // The UI thread writes only once the worker holds the lock, so its insert has to wait for the
    // COMMIT and must not throw.
    locked.get_future().wait();
    uiWaiting.set_value();
    EXPECT_NO_THROW(insertRow<LessonTable>(database().database(), {{"server_id", "U1"}, {"course_language_id", "MR"}}));
    worker.join();
    // Both the worker's row and the UI thread's row are stored.
    EXPECT_EQ(database().lessonTable().select().size(), 2u);
}

}  // namespace
}  // namespace tavrinex
