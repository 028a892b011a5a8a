/*
 * Runs the generated table classes against real SQLite files: inserting, selecting with conditions
 * and orders, updating, deleting, mapping rows and writing joined inserts of several rows. It also
 * covers the connection itself, with nested transactions, storage failures, rows read one at a
 * time, statements kept compiled between uses and texts bound as UTF-8. The TableStatements
 * fixture creates the lesson, task and progress tables in a temporary folder and gives each a
 * table object on that one connection. The helpers lesson, task and run build companions with
 * every required column present, so each test changes only what it checks.
 */
#include "core/database/sqlite_connection.h"
#include "core/database/tables/lesson_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/task_table.h"
#include "core/database/tables/user_progress_table.h"
#include "platform/unwritable_storage_error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavrinex;

namespace {

class TableStatements : public ::testing::Test {
protected:
    // The constructor body runs after every member is built, so the connection is open here; only
    // these three tables exist for the fixture's tests.
    TableStatements()
    {
        for (const QString& statement : {LessonTableTable::createStatement(), TaskTableTable::createStatement(),
                                         UserProgressTableTable::createStatement()})
            connection.execute(statement);
    }

    // Returns the first column of the first row of the result, for queries that select a single
    // value.
    SqlValue stored(const QString& sql) { return connection.query(sql).at(0).begin().value(); }

    // Members are built in declaration order: the folder must exist before the connection opens a
    // file in it, and the table objects need the connection.
    QTemporaryDir folder;
    SqliteConnection connection{folder.filePath("tables.db")};
    LessonTableTable lessons{connection};
    TaskTableTable tasks{connection};
    UserProgressTableTable progress{connection};
};

// The name is derived from the id, so lesson("7", 3) is named "Lesson 7"; the defaults give course
// "MR" and practiceOnly false.
LessonTableCompanion lesson(const QString& serverId, qint64 number, const QString& course = "MR",
                            bool practiceOnly = false)
{
    return {.serverId = serverId, .number = number, .name = "Lesson " + serverId, .createdAt = "null",
            .updatedAt = "null", .infoQuitting = "null", .infoSuccess = "", .nameAudio = "null",
            .infoQuittingAudio = "null", .infoSuccessAudio = "null", .practiceOnly = practiceOnly,
            .courseLanguageId = course, .lesson_type_name = "", .weightage = 0};
}

// Every task belongs to sub-lesson "40"; only the number, the id and the reinforcement flag vary.
TaskTableCompanion task(const QString& serverId, qint64 number, bool reinforcement = false)
{
    return {.serverId = serverId, .subLessonId = "40", .number = number, .reinforcementApplicable = reinforcement,
            .reinforcementCount = 0, .createdAt = "null", .updatedAt = "null", .instruction = "Type",
            .preloadedText = "null", .instructionAudio = "null", .preloadedTextAudio = "null", .languageId = "2",
            .courseLanguageId = "MR"};
}

// The same time goes to both the server and the local column; passing std::nullopt writes NULL to
// both.
UserProgressTableCompanion run(const QString& lessonId, const QString& status, std::optional<QDateTime> local)
{
    return {.lesson_id = lessonId, .lesson_name = "Home row", .language = "mr", .status = status,
            .sublesson_id = "40", .lesson_completed = 0, .last_update_at_server = local,
            .last_update_at_local = local, .speed = 12.5, .accuracy = 90.0, .score = 1.0};
}

TEST_F(TableStatements, AnInsertedRowReadsBackEqualWithBooleansAsZeroAndOne)
{
    // Both boolean values are checked, and deleteWhere with an empty condition clears the table
    // between the two rounds.
    for (const bool practiceOnly : {true, false}) {
        lessons.deleteWhere({});
        // insert returns the new rowid; it is 1 again after the table was emptied, since a table
        // without AUTOINCREMENT takes the largest rowid in use plus one.
        EXPECT_EQ(lessons.insert(lesson("7", 3, "MR", practiceOnly)), 1);
        // The boolean is stored as the integer 0 or 1, which the CHECK on practice_only allows.
        EXPECT_EQ(stored("SELECT practice_only FROM lesson_table"), SqlValue(qint64(practiceOnly)));

        const std::vector<LessonTableData> rows = lessons.select(LessonTable::courseLanguageId == "MR");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], (LessonTableData{"7", 3, "Lesson 7", "null", "null", "null", "", "null", "null", "null",
                                            practiceOnly, "MR", "", 0}));
        EXPECT_EQ(rows[0].toJson()["practiceOnly"], practiceOnly);
        // A filtered and an unfiltered read of the same row hash alike.
        EXPECT_EQ(rows[0].hashCode(), lessons.select()[0].hashCode());
    }
}

TEST_F(TableStatements, ARefusedInsertNamesTheRecordAndWritesNothing)
{
    LessonTableCompanion record = lesson("7", 3);
    // With weightage absent the integrity check refuses the insert. The error message embeds the
    // record's own text and the report, and the select below shows no row was written.
    record.weightage = Value<qint64>::absent();
    try {
        lessons.insert(record);
        FAIL() << "the insert was not refused";
    } catch (const InvalidDataError& error) {
        EXPECT_EQ(error.message(), "Sorry, " + record.toString() +
                                       " cannot be used for that because: \n"
                                       "• weightage: This value was required, but isn't present\n");
    }
    EXPECT_TRUE(lessons.select().empty());

    lessons.insert(lesson("7", 3));
    // An update accepts the absent weightage and leaves that column alone, reporting one changed
    // row; a present null in that NOT NULL column is refused on update as well.
    EXPECT_EQ(lessons.update(record, LessonTable::serverId == "7"), 1);
    record.weightage = std::nullopt;
    EXPECT_THROW(lessons.update(record, LessonTable::serverId == "7"), InvalidDataError);
}

TEST_F(TableStatements, ValuesAreBoundAndNeverReadAsSql)
{
    // The value holds a double quote, an OR clause and an SQL comment; since it is bound as a
    // value it can only ever match itself.
    const QString hostile = R"(x" OR 1=1 --)";
    lessons.insert(lesson("7", 3));
    lessons.insert(lesson("8", 4, hostile));

    // Texts that would match every row if spliced into the SQL match none, in either quoting
    // style.
    EXPECT_TRUE(lessons.select(LessonTable::courseLanguageId == R"(MR" OR 1=1 --)").empty());
    EXPECT_TRUE(lessons.select(LessonTable::courseLanguageId == "x' OR '1'='1").empty());
    const auto hostileRows = lessons.select(LessonTable::courseLanguageId == hostile);
    ASSERT_EQ(hostileRows.size(), 1u);
    EXPECT_EQ(hostileRows[0].serverId, "8");
    // deleteWhere returns the number of rows removed, here only the hostile one.
    EXPECT_EQ(lessons.deleteWhere(LessonTable::courseLanguageId == hostile), 1);
    EXPECT_EQ(lessons.select().size(), 1u);
}

TEST_F(TableStatements, ConditionsAndOrders)
{
    // Four lessons inserted in id order, three in MR (two of them practice-only) and one in HI.
    for (const auto& [id, number, course, practice] :
         std::vector<std::tuple<QString, int, QString, bool>>{{"1", 3, "MR", true},
                                                              {"2", 1, "MR", false},
                                                              {"3", 2, "MR", true},
                                                              {"4", 1, "HI", true}})
        lessons.insert(lesson(id, number, course, practice));

    const auto ids = [](const std::vector<LessonTableData>& rows) {
        std::vector<QString> result;
        for (const LessonTableData& row : rows)
            result.push_back(row.serverId);
        return result;
    };
    using Ids = std::vector<QString>;
    // Without an order the rows come back in insertion order, which is the rowid order of the
    // table scan.
    EXPECT_EQ(ids(lessons.select()), (Ids{"1", "2", "3", "4"}));
    // MR lessons by number: id 2 has 1, id 3 has 2 and id 1 has 3.
    EXPECT_EQ(ids(lessons.select(LessonTable::courseLanguageId == "MR", LessonTable::number.ascending())),
              (Ids{"2", "3", "1"}));
    // + chains orders: by number first, then by descending id among equal numbers, so ids 4 and 2
    // (both number 1) come as 4, 2, followed by 3 and 1.
    EXPECT_EQ(ids(lessons.select({}, LessonTable::number.ascending() + LessonTable::serverId.descending())),
              (Ids{"4", "2", "3", "1"}));
    // && joins conditions, and comparing with true matches the stored 1: ids 1 and 3.
    EXPECT_EQ(ids(lessons.select(LessonTable::courseLanguageId == "MR" && LessonTable::practiceOnly == true)),
              (Ids{"1", "3"}));
    // isIn with an empty list matches nothing rather than failing on an empty IN list.
    EXPECT_EQ(ids(lessons.select(LessonTable::number.isIn({1, 2}))), (Ids{"2", "3", "4"}));
    EXPECT_EQ(ids(lessons.select(LessonTable::number.isIn({}))), Ids{});
    // LIKE in SQLite ignores ASCII case, so "%SON 2" matches "Lesson 2", while == is
    // case-sensitive, so "mr" matches no row.
    EXPECT_EQ(ids(lessons.select(LessonTable::name.like("%SON 2"))), (Ids{"2"}));
    EXPECT_EQ(ids(lessons.select(LessonTable::courseLanguageId == "mr")), Ids{});

    // Deleting where nothing matches removes 0 rows; deleting MR removes 3 and leaves only HI.
    EXPECT_EQ(lessons.deleteWhere(LessonTable::courseLanguageId == "EN"), 0);
    EXPECT_EQ(lessons.deleteWhere(LessonTable::courseLanguageId == "MR"), 3);
    EXPECT_EQ(ids(lessons.select()), (Ids{"4"}));
}

TEST_F(TableStatements, UpdateWritesOnlyPresentValuesOfMatchingRows)
{
    // Two runs of lesson 12 and one of lesson 13, all at the same time; only the first is both
    // lesson 12 and in progress.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(1000);
    progress.insert(run("12", "in_progress", first));
    progress.insert(run("12", "completed", first));
    progress.insert(run("13", "in_progress", first));

    const QDateTime later = QDateTime::fromSecsSinceEpoch(2000);
    const auto openRun = UserProgressTable::lesson_id == "12" && UserProgressTable::status == "in_progress";
    // Only last_update_at_local is present, so only that column of the one matching row is
    // written; a companion with no present field writes nothing and reports 0 although a row
    // matches.
    EXPECT_EQ(progress.update(UserProgressTableCompanion{.last_update_at_local = later}, openRun), 1);
    EXPECT_EQ(progress.update(UserProgressTableCompanion{}, openRun), 0);

    // Ordered by id so the rows line up with the insert order; the other rows and columns keep the
    // first time.
    const auto rows = progress.select({}, UserProgressTable::id.ascending());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].last_update_at_local, later);
    EXPECT_EQ(rows[0].last_update_at_server, first);
    EXPECT_EQ(rows[0].lesson_name, "Home row");
    EXPECT_EQ(rows[1].last_update_at_local, first);
    EXPECT_EQ(rows[2].last_update_at_local, first);
}

TEST_F(TableStatements, AutoIncrementNeverReusesAnIdAfterDeletion)
{
    // The ids run 1, 2, 3; after all rows are deleted, AUTOINCREMENT continues at 4 instead of
    // reusing 1, unlike the lesson table above.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(progress.insert(run("12", "completed", std::nullopt)), i + 1);
    EXPECT_EQ(progress.deleteWhere({}), 3);
    EXPECT_EQ(progress.insert(run("12", "completed", std::nullopt)), 4);
    EXPECT_EQ(progress.select()[0].id, 4);
}

TEST_F(TableStatements, DateTimesKeepWholeSecondsAndAbsentTimesStayAbsent)
{
    // The 900 milliseconds are there to show that they are lost.
    const QDateTime written(QDate(2024, 5, 1), QTime(10, 5, 30, 900));
    progress.insert(run("12", "completed", written));
    progress.insert(run("13", "completed", std::nullopt));

    // The column holds whole seconds since the epoch as an integer.
    EXPECT_EQ(stored("SELECT last_update_at_local FROM user_progress_table WHERE id = 1"),
              SqlValue(written.toSecsSinceEpoch()));
    const auto rows = progress.select();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].last_update_at_local, QDateTime(QDate(2024, 5, 1), QTime(10, 5, 30)));
    // The JSON milliseconds are the stored seconds × 1000, so the .900 is gone there as well.
    EXPECT_EQ(rows[0].toJson()["last_update_at_local"], written.toSecsSinceEpoch() * 1000);
    EXPECT_EQ(rows[1].last_update_at_server, std::nullopt);
    EXPECT_EQ(rows[1].last_update_at_local, std::nullopt);
    // An empty time is stored as SQL NULL, not as zero.
    EXPECT_TRUE(isSqlNull(stored("SELECT last_update_at_server FROM user_progress_table WHERE id = 2")));
}

TEST_F(TableStatements, MappingReadsPrefixedLabelsOnlyWhenAskedTo)
{
    tasks.insert(task("9", 1, true));
    const ResultRow plain = connection.query("SELECT * FROM task_table").at(0);
    // Copies each column under a "t." label, as a query that joins tables with an alias would
    // label them.
    ResultRow prefixed;
    for (auto it = plain.begin(); it != plain.end(); ++it)
        prefixed.insert("t." + it.key(), it.value());

    const TaskTableData row = tasks.select().at(0);
    EXPECT_TRUE(row.reinforcementApplicable);
    // Given the prefix "t", map reads "t.<column>" labels; unprefixed labels map without one, but
    // prefixed labels without the prefix fail.
    EXPECT_EQ(TaskTableTable::map(prefixed, QString("t")), row);
    EXPECT_EQ(TaskTableTable::map(plain), row);
    EXPECT_THROW(TaskTableTable::map(prefixed), RowMappingError);
}

TEST_F(TableStatements, TheRangeCheckRefusesOtherBooleanValues)
{
    // The fourth value is 2 for reinforcement_applicable; the CHECK (IN (0, 1)) refuses it, the
    // connection throws SqliteError, and no row is stored.
    EXPECT_THROW(connection.execute("INSERT INTO task_table VALUES ('9', '40', 1, 2, 0, '', '', '', '', '', '', '', "
                                    "'MR');"),
                 SqliteError);
    EXPECT_TRUE(tasks.select().empty());
}

TEST_F(TableStatements, AFullOrReadOnlyFileIsAStorageFailureAndKeepsItsRows)
{
    progress.insert(run("11", "completed", std::nullopt));
    // Capping the file at its current page count keeps it from growing, so a text of 100 000
    // characters cannot be written; query-only mode refuses any write. Both must appear as
    // UnwritableStorageError, and the row already stored stays readable.
    const qint64 pages = std::get<qint64>(stored("PRAGMA page_count;"));
    // The page limit stands for a full disk, the query-only mode for a file that may not be written.
    for (const QString& limit : {QString("PRAGMA max_page_count = %1;").arg(pages), QString("PRAGMA query_only = ON;")}) {
        SCOPED_TRACE(limit.toStdString());
        connection.query(limit);
        UserProgressTableCompanion large = run("12", "completed", std::nullopt);
        large.lesson_name = QString(100'000, u'x');
        EXPECT_THROW(progress.insert(large), UnwritableStorageError);
        EXPECT_EQ(progress.select().size(), 1u);
    }
}

// Inserts joined into statements of several rows store what one insert each would: every
// table's rows in their order, with their own values (texts of different lengths side by side).
TEST_F(TableStatements, JoinedInsertsStoreEachTablesRowsInOrderWithTheirOwnValues)
{
    std::vector<PreparedInsert> inserts;
    for (int i = 1; i <= 7; ++i) {
        // Ids of growing length (7, 77, 777, …), and a course that alternates between "MR" and an
        // empty text, put values of different lengths side by side in one statement; only task 3
        // has reinforcement.
        inserts.push_back(LessonTableTable::prepareInsert(lesson(QString(i, u'7'), i, i % 2 ? "MR" : "")));
        inserts.push_back(TaskTableTable::prepareInsert(task(QString::number(i * 100), i, i == 3)));
    }
    // At most 4 rows go into one statement, and a statement never mixes the two tables, as the
    // counts below show.
    const std::vector<PreparedInsert> joined = joinedByStatement(std::move(inserts), 4);
    std::vector<std::size_t> rowsOfEach;
    for (const PreparedInsert& statement : joined) {
        rowsOfEach.push_back(statement.rows);
        // Each joined statement carries its SQL text and all its rows' values in order; rows
        // counts how many records it holds.
        connection.executeEncoded(statement.sql(), statement.values);
    }
    // Each table's last three rows go as two statements: few texts to compile.
    EXPECT_EQ(rowsOfEach, (std::vector<std::size_t>{4, 2, 1, 4, 2, 1}));

    const auto storedLessons = lessons.select({}, LessonTable::number.ascending());
    const auto storedTasks = tasks.select({}, TaskTable::number.ascending());
    ASSERT_EQ(storedLessons.size(), 7u);
    ASSERT_EQ(storedTasks.size(), 7u);
    for (int i = 1; i <= 7; ++i) {
        const LessonTableData& lessonRow = storedLessons[std::size_t(i - 1)];
        EXPECT_EQ(lessonRow.serverId, QString(i, u'7'));
        EXPECT_EQ(lessonRow.name, "Lesson " + QString(i, u'7'));
        EXPECT_EQ(lessonRow.courseLanguageId, i % 2 ? "MR" : "");
        EXPECT_EQ(storedTasks[std::size_t(i - 1)].serverId, QString::number(i * 100));
        EXPECT_EQ(storedTasks[std::size_t(i - 1)].reinforcementApplicable, i == 3);
        // The lesson of number i has rowid i, so the joined statements kept the order in which the
        // rows were prepared.
        EXPECT_EQ(std::get<qint64>(stored(QStringLiteral("SELECT rowid FROM lesson_table WHERE number = %1").arg(i))), i);
    }
}

// Reading a table where one stored value cannot become its field fails the whole select, not just
// that row.
TEST(TableReads, AStoredValueThatCannotBecomeItsFieldFailsTheWholeRead)
{
    // A file written by other means, whose table lacks the NOT NULL constraints.
    const std::vector<QString> badNumbers{"NULL", "'abc'"};
    for (const QString& number : badNumbers) {
        QTemporaryDir folder;
        SqliteConnection connection(folder.filePath("lax.db"));
        QString lax = SubLessonTableTable::createStatement();
        // remove drops every " NOT NULL", so the number column accepts NULL or text; the first row
        // inserted below is valid and the second is not.
        lax.remove(" NOT NULL");
        connection.execute(lax);
        connection.execute("INSERT INTO sub_lesson_table VALUES ('1', '2', '3', 4, '', '', '', '', '', '', '', '', "
                           "'', '', 'MR');");
        connection.execute("INSERT INTO sub_lesson_table VALUES ('1', '2', '3', " + number +
                           ", '', '', '', '', '', '', '', '', '', '', 'MR');");
        // The select throws RowMappingError instead of returning the valid first row.
        EXPECT_THROW(SubLessonTableTable(connection).select(), RowMappingError) << number.toStdString();
    }
}

// A transaction commits when its function returns and rolls back when it throws.
TEST(SqliteConnectionTransaction, CommitsOnReturnAndRollsBackOnThrow)
{
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("tables.db"));
    connection.execute(UserProgressTableTable::createStatement());
    const UserProgressTableTable progress(connection);

    EXPECT_THROW(connection.transaction([&] {
        progress.insert(run("12", "completed", std::nullopt));
        // The empty companion fails the integrity check; the exception leaves the transaction and
        // undoes the first insert as well.
        progress.insert(UserProgressTableCompanion{});
    }),
                 InvalidDataError);
    EXPECT_TRUE(progress.select().empty());

    connection.transaction([&] { progress.insert(run("12", "completed", std::nullopt)); });
    EXPECT_EQ(progress.select().size(), 1u);

    // A new file starts with user version 0, and setUserVersion changes what userVersion reads
    // back.
    EXPECT_EQ(connection.userVersion(), 0);
    connection.setUserVersion(2);
    EXPECT_EQ(connection.userVersion(), 2);
}

TEST(SqliteConnectionTransaction, ANestedFailureUndoesOnlyItsOwnWork)
{
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("tables.db"));
    connection.execute(UserProgressTableTable::createStatement());
    const UserProgressTableTable progress(connection);

    // The inner failure undoes only rows 2 and the refused insert. Because EXPECT_THROW catches
    // the error inside the outer transaction, the outer one goes on, and it commits rows 1 and 3.
    connection.transaction([&] {
        progress.insert(run("1", "completed", std::nullopt));
        EXPECT_THROW(connection.transaction([&] {
            progress.insert(run("2", "completed", std::nullopt));
            progress.insert(UserProgressTableCompanion{});
        }),
                     InvalidDataError);
        connection.transaction([&] { progress.insert(run("3", "completed", std::nullopt)); });
    });

    std::vector<QString> lessons;
    for (const auto& row : progress.select())
        lessons.push_back(row.lesson_id);
    EXPECT_EQ(lessons, (std::vector<QString>{"1", "3"}));
}

// Rows are read one at a time into one reused row: each row read keeps its own values, a NULL
// among them.
TEST(SqliteConnectionRows, EachRowKeepsItsOwnValuesWhetherCollectedOrVisited)
{
    // A single-column table holding x, NULL and y, where a default SqlValue is the NULL.
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("rows.db"));
    connection.execute("CREATE TABLE t(a TEXT)");
    for (const SqlValue& value : {SqlValue(QString("x")), SqlValue(), SqlValue(QString("y"))})
        connection.execute("INSERT INTO t(a) VALUES (?)", {value});
    const std::vector<SqlValue> expected{QString("x"), SqlValue(), QString("y")};

    std::vector<SqlValue> collected;
    // query collects all rows, while forEachRow hands each one to the callback; both must give x,
    // NULL and y in rowid order.
    for (const ResultRow& row : connection.query("SELECT a FROM t ORDER BY rowid"))
        collected.push_back(row.value("a"));
    std::vector<SqlValue> visited;
    connection.forEachRow("SELECT a FROM t ORDER BY rowid", {},
                          [&](const ResultRow& row) { visited.push_back(row.value("a")); });

    EXPECT_EQ(collected, expected);
    EXPECT_EQ(visited, expected);
}

// Statements are kept compiled between uses; a finished one must hold no lock and no values.
TEST(SqliteConnectionStatements, AReusedStatementTakesNewValuesAndLeavesNoLock)
{
    // Two connections to one file: the reader creates the table, and the writer inserts while the
    // reader's select statement stays in its cache.
    QTemporaryDir folder;
    SqliteConnection reader(folder.filePath("tables.db"));
    reader.execute(TaskTableTable::createStatement());
    const TaskTableTable readTasks(reader);
    SqliteConnection writer(folder.filePath("tables.db"));
    const TaskTableTable writeTasks(writer);

    // Each round writes two rows (for example "1" and "10"), so the two rounds leave four.
    for (const QString id : {"1", "2"}) {
        writeTasks.insert(task(id, 1));
        const auto found = readTasks.select(TaskTable::serverId == id);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].serverId, id);
        // Would wait for the reader's lock, and fail, if its statement were still open.
        writer.transaction([&] { writeTasks.insert(task(id + "0", 1)); });
    }
    EXPECT_EQ(readTasks.select().size(), 4u);
}

// Every text of a statement is stored as QString::toUtf8 makes it (a lone surrogate as "?"), and
// a statement's values stay bound while another statement runs between the reads of its rows.
TEST(SqliteConnectionStatements, TextsAreStoredAsTheirUtf8AndStayBoundWhileAnotherStatementRuns)
{
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("texts.db"));
    connection.execute("CREATE TABLE t(a TEXT, b TEXT, c TEXT)");
    connection.execute("CREATE TABLE other(a TEXT)");
    // A high surrogate without its low half, and a low one without its high half, stored the way
    // the comment above describes.
    const QString loneHigh = QString(QChar(0xD800)) + "x";
    const QString loneLow = "y" + QString(QChar(0xDC00));
    const std::vector<std::vector<QString>> rows{{"plain", "", QString::fromUtf8("हिन्दी मराठी")},
                                                 {QString::fromUtf8("😀 ß"), loneHigh, loneLow},
                                                 {"third", "x", "y"}};
    for (const auto& row : rows)
        connection.execute("INSERT INTO t(a, b, c) VALUES (?, ?, ?)", {row[0], row[1], row[2]});

    // Casting to BLOB reads back the stored bytes; they must equal the original text's toUtf8 for
    // every column.
    const auto stored = connection.query("SELECT CAST(a AS BLOB) AS a, CAST(b AS BLOB) AS b, "
                                         "CAST(c AS BLOB) AS c FROM t ORDER BY rowid");
    ASSERT_EQ(stored.size(), rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            // Column names a, b and c come from adding the index to 'a'.
            const QString name(QChar(u'a' + column));
            EXPECT_EQ(std::get<QString>(stored[row].value(name)).toUtf8(), rows[row][column].toUtf8())
                << row << " " << name.toStdString();
        }
    }

    QStringList matched;
    // Rows 1 (b empty) and 2 (c the lone low surrogate) match, while row 3 must not. Each callback
    // runs an insert with a longer text while the select still has rows to read.
    connection.forEachRow("SELECT a FROM t WHERE b = ? OR c = ? ORDER BY rowid", {QString(""), loneLow},
                          [&](const ResultRow& row) {
                              matched << std::get<QString>(row.value("a"));
                              connection.execute("INSERT INTO other(a) VALUES (?)",
                                                 {QString(64, u'z') + QString::fromUtf8("ह")});
                          });
    EXPECT_EQ(matched, QStringList({"plain", QString::fromUtf8("😀 ß")}));
}

// A text run again is found by its own storage; when many other texts have emptied the cache of
// statements, it is compiled anew rather than found among those freed.
TEST(SqliteConnectionStatements, ATextRunAgainAfterTheCacheWasEmptiedRunsItsOwnStatement)
{
    QTemporaryDir folder;
    SqliteConnection connection(folder.filePath("cache.db"));
    connection.execute("CREATE TABLE t(a INTEGER)");
    // fromLatin1 gives the insert text storage of its own that lives for the whole test.
    const QString insert = QString::fromLatin1("INSERT INTO t(a) VALUES (?)");
    connection.execute(insert, {qint64(1)});
    // Texts without storage of their own fill the cache without taking the insert's place.
    std::vector<std::u16string> others;
    // A hundred different texts, kept alive in this vector for as long as they run.
    for (int i = 0; i < 100; ++i)
        others.push_back(u"SELECT " + QString::number(i).toStdU16String());
    for (const std::u16string& other : others)
        connection.execute(QString::fromRawData(reinterpret_cast<const QChar*>(other.data()), qsizetype(other.size())));
    // The same insert text must run its own statement with the new value 2; the read below expects
    // 1 and 2.
    connection.execute(insert, {qint64(2)});

    std::vector<qint64> stored;
    connection.forEachRow("SELECT a FROM t ORDER BY a", {},
                          [&](const ResultRow& row) { stored.push_back(std::get<qint64>(row.value("a"))); });
    EXPECT_EQ(stored, (std::vector<qint64>{1, 2}));
}

}  // namespace
