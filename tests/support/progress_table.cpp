/*
 * Prepares the progress tables of the UI thread's database for a test. It does so in a temporary
 * support folder that lasts for the whole test program, creating both tables and emptying them,
 * and gives helpers to insert and read rows.
 */
#include "support/progress_table.h"

#include "home/data/datasource/remote_datasource.h"

#include <QTemporaryDir>

namespace tavrinex::testing {
namespace {

UserProgressTableTable table() { return UserProgressTableTable(HomeRemoteDatasource::instance().database()); }

}  // namespace

ProgressTable::ProgressTable()
{
    // Static, so the directory is made on the first construction and kept until the program ends.
    static const QTemporaryDir supportDirectory;
    // Set every time: a test may have pointed the variable elsewhere since.
    qputenv("TAVRINEX_SUPPORT_DIR", supportDirectory.path().toUtf8());
    // Creates both tables before the deletes, so clearing works on a new database file too.
    HomeRemoteDatasource::instance().database().execute(UserProgressTableTable::createStatement());
    HomeRemoteDatasource::instance().database().execute(UnsentProgressTableTable::createStatement());
    // The empty condition clears every row.
    table().deleteWhere({});
    HomeRemoteDatasource::instance().unsentProgressTable().deleteWhere({});
}

void ProgressTable::insert(const UserProgressTableCompanion& row) { table().insert(row); }

std::vector<UserProgressTableData> ProgressTable::rows() const { return table().select(); }

UserProgressTableCompanion ProgressTable::row(const QString& language, const QString& subLessonId)
{
    // Fixed values, with one timestamp for both the server and the local update times.
    return {.lesson_id = "3", .lesson_name = "Home row", .language = language, .status = "completed",
            .sublesson_id = subLessonId, .lesson_completed = 1,
            .last_update_at_server = QDateTime::fromSecsSinceEpoch(1714552200),
            .last_update_at_local = QDateTime::fromSecsSinceEpoch(1714552200), .speed = 12.5, .accuracy = 95.0,
            .score = 80.0};
}

}  // namespace tavrinex::testing
