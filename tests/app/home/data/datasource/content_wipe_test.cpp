/*
 * Checks wipeAllDataFromLocalDatabase, run through the content job fixture on a worker datasource.
 * TAVRINEX_WIPE_TABLES lists each content table's getter in wipe order. The tests expand it once
 * to get the tables' SQL names and once to put rows of three course codes into each table. The
 * wipe must report one progress fraction per table, delete only rows of the exact course code,
 * leave the user and progress tables alone, and stop at the first table that fails.
 */
#include "content_job_fixture.h"
#include "support/log_capture.h"
#include "support/table_rows.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace tavrinex {
namespace {

using ::testing::ElementsAreArray;
using testing::ContentJobTest;
using testing::insertRow;
using testing::LogCapture;

// The fraction reported after each of the 38 tables, in wipe order, ending at 1.0.
const std::vector<double> wipeFractions = {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1,
                                           0.12, 0.15, 0.18, 0.2,  0.24, 0.26, 0.3,  0.34, 0.37, 0.4,
                                           0.42, 0.47, 0.48, 0.5,  0.57, 0.6,  0.62, 0.64, 0.67, 0.7,
                                           0.75, 0.8,  0.84, 0.87, 0.9,  0.94, 0.97, 1.0};

// The content tables in the order the wipe empties them, by SQL name.
std::vector<const char*> contentTables()
{
    std::vector<const char*> names;
// decltype does not evaluate the getter; it only yields the table type, whose sqlName is read.
#define TAVRINEX_TABLE_NAME(operation, getter, fraction) \
    names.push_back(std::remove_cvref_t<decltype(HomeRemoteDatasource::instance().getter())>::sqlName);
    TAVRINEX_WIPE_TABLES(TAVRINEX_TABLE_NAME)
#undef TAVRINEX_TABLE_NAME
    return names;
}

class ContentWipeTest : public ContentJobTest {
protected:
    // One row of each language in every content table, and a user and a progress row.
    void fillEveryTable()
    {
// MR is the course wiped; mr differs only in case and HI is another course, so both of their rows
// must survive.
#define TAVRINEX_FILL(operation, getter, fraction)                                                    \
    for (const char* code : {"MR", "mr", "HI"})                                                       \
        insertRow<std::remove_cvref_t<decltype(database().getter())>>(database().database(),        \
                                                                       {{"course_language_id", QString(code)}});
        TAVRINEX_WIPE_TABLES(TAVRINEX_FILL)
#undef TAVRINEX_FILL
        insertRow<UserTable>(database().database(), {});
        // The user and progress rows sit outside the wipe's tables and must both remain.
        insertRow<UserProgressTable>(database().database(), {{"language", QStringLiteral("mr")}});
    }

    Outcome<bool> wipe(const QString& courseLanguage)
    {
        return run([&](RemoteIsolateDatasource worker, auto listener, auto completion) {
            worker.wipeAllDataFromLocalDatabase(courseLanguage, listener, completion);
        });
    }

    int allRows(const char* table)
    {
        const auto rows = database().database().query(QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\"").arg(table));
        return int(std::get<qint64>(rows.at(0).value(QStringLiteral("n"))));
    }
};

TEST_F(ContentWipeTest, ALanguageWithoutRowsStillReportsEveryTableTwice)
{
    // A second wipe of the same course must report the same 38 fractions; run() clears progress
    // before each wipe.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(wipe("MR").value());
        EXPECT_THAT(progress, ElementsAreArray(wipeFractions));
        EXPECT_EQ(progress.back(), 1.0);
    }
}

TEST_F(ContentWipeTest, DeletesOnlyTheExactLanguageAndNeverTheUserOrProgress)
{
    fillEveryTable();
    EXPECT_TRUE(wipe("MR").value());
    EXPECT_EQ(progress.size(), 38u);
    for (const char* table : contentTables()) {
        EXPECT_EQ(rowsOf(table, "MR"), 0) << table;
        EXPECT_EQ(rowsOf(table, "mr"), 1) << table;
        EXPECT_EQ(rowsOf(table, "HI"), 1) << table;
    }
    EXPECT_EQ(allRows("user_table"), 1);
    EXPECT_EQ(allRows("user_progress_table"), 1);
}

TEST_F(ContentWipeTest, AFailingTableStopsTheWipeThere)
{
    const std::vector<const char*> tables = contentTables();
    ASSERT_EQ(tables.size(), 38u);
    // The first, a middle and the last table are made to fail in turn.
    for (const int failing : {1, 13, 38}) {
        SCOPED_TRACE(failing);
        fillEveryTable();
        database().database().execute(QStringLiteral("DROP TABLE \"%1\"").arg(tables[failing - 1]));
        LogCapture log;

        EXPECT_FALSE(wipe("MR").value());

        // With failing = 13, progress stops after the 12 fractions up to 0.15, tables 1 to 12 have
        // lost their MR row, and tables 14 to 38 keep it.
        EXPECT_THAT(progress, ElementsAreArray(wipeFractions.begin(), wipeFractions.begin() + failing - 1));
        for (int k = 0; k < 38; ++k) {
            if (k != failing - 1) {
                EXPECT_EQ(rowsOf(tables[k], "MR"), k < failing - 1 ? 0 : 1) << tables[k];
            }
        }
        // Exactly one developer log line, carrying SQLite's message for the dropped table.
        EXPECT_EQ(log.lines(LogChannel::Developer),
                  QStringList{QStringLiteral("Exception accur in wipeAllDataFromLocalDatabase in deletion of local "
                                             "database. + no such table: ") +
                              tables[failing - 1]});
        // Put the table back for the next round and start from an empty file.
        database().close();
        QFile::remove(databasePath());
    }
}

}  // namespace
}  // namespace tavrinex
