/*
 * Reads and writes the device's progress rows, each keyed by lesson, sub-lesson and language.
 * fillUserProgressTable adds a row for an unseen triple. When a completed record arrives, it turns
 * that triple's in_progress rows completed; otherwise it refreshes the open row's local timestamp
 * or opens a new one. Readers filter on the stored course language, lowercased, and take rows
 * newest first. Writers report most database errors and return 0, but let an
 * UnwritableStorageError through to the caller.
 */
#include "home/data/datasource/database_error_report.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Status values stored in and compared against the status column.
const QString inProgress = u"in_progress"_s;
const QString completed = u"completed"_s;

using ProgressCondition = Condition<UserProgressTable>;

// Throws an AppError that names the column when the record leaves it absent, so no condition is
// ever built from a missing value.
template <typename T>
const T& presentValue(const Value<T>& value, const char* column)
{
    if (!value.value())
        throw AppError(u"The progress record has no "_s + QLatin1String(column));
    return *value.value();
}

// Compares the language as given, while the readers below lowercase the stored course language
// before comparing.
ProgressCondition sameTriple(const UserProgressTableCompanion& record)
{
    return UserProgressTable::lesson_id == presentValue(record.lesson_id, "lesson_id") &&
           UserProgressTable::sublesson_id == presentValue(record.sublesson_id, "sublesson_id") &&
           UserProgressTable::language == presentValue(record.language, "language");
}

ProgressCondition stillInProgress(const UserProgressTableCompanion& record)
{
    return sameTriple(record) && UserProgressTable::status == inProgress;
}

Ordering<UserProgressTable> newestFirst()
{
    // Ties on local update time go to the higher id, so the later insert counts as newer.
    return UserProgressTable::last_update_at_local.descending() + UserProgressTable::id.descending();
}

// Gives the stored course language, or the fallback when none is stored.
QString storedCourseLanguageOr(const QString& fallback)
{
    return LocalSfStorage().getCurrentCourseLanguage().value_or(fallback);
}

void printRows(const std::vector<UserProgressTableData>& rows)
{
    for (const UserProgressTableData& row : rows)
        logStandardOutput(row.toString());
}

}  // namespace

std::vector<UserProgressTableData> HomeRemoteDatasource::getProgressOfCurrentUser()
{
    const auto courseLanguage = LocalSfStorage().getCurrentCourseLanguage();
    // Unlike the other readers, this one throws rather than falling back when no language is
    // stored.
    if (!courseLanguage)
        throw AppError(QStringLiteral("No course language is stored"));
    return UserProgressTableTable(database()).select(UserProgressTable::language == courseLanguage->toLower());
}

int HomeRemoteDatasource::deleteAllProgressAfterLogout()
{
    // An empty condition deletes every row; the number deleted is returned.
    return UserProgressTableTable(database()).deleteWhere({});
}

int HomeRemoteDatasource::fillUserProgressTable(const UserProgressTableCompanion& record)
{
    try {
        const UserProgressTableTable table(database());
        // A triple with no rows gets the record inserted, whatever its status.
        if (table.select(sameTriple(record)).empty()) {
            table.insert(record);
            return 1;
        }
        // If the triple has no in_progress row, the completion changes nothing, yet 1 is still
        // returned.
        if (presentValue(record.status, "status") == completed)
            return markSublessonToCompletedFromLocalDB(record);
        // A new run after a completion opens a fresh in_progress row. Otherwise only
        // last_update_at_local of the open row changes.
        if (table.select(stillInProgress(record)).empty())
            table.insert(record);
        else
            table.update(UserProgressTableCompanion{.last_update_at_local = record.last_update_at_local},
                         stillInProgress(record));
        return 1;
    } catch (const UnwritableStorageError&) {
        // Storage that cannot be written is left for the caller to handle. Any other error is
        // reported and yields 0.
        throw;
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        return 0;
    }
}

int HomeRemoteDatasource::markSublessonToCompletedFromLocalDB(const UserProgressTableCompanion& record)
{
    try {
        // Only the triple's in_progress rows change. Their status becomes completed, and
        // lesson_completed and both timestamps are copied from the record.
        UserProgressTableTable(database()).update(
            UserProgressTableCompanion{.status = completed,
                                       .lesson_completed = record.lesson_completed,
                                       .last_update_at_server = record.last_update_at_server,
                                       .last_update_at_local = record.last_update_at_local},
            stillInProgress(record));
        return 1;
    } catch (const UnwritableStorageError&) {
        throw;
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        return 0;
    }
}

std::optional<UserProgressTableData> HomeRemoteDatasource::fetchCurrentSublessonProgressFromLocalDB()
{
    try {
        const auto rows = UserProgressTableTable(database()).select(
            UserProgressTable::language == storedCourseLanguageOr(QString()).toLower(), newestFirst());
        printRows(rows);
        // The newest row across every lesson of the course, or nullopt when there are none.
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        return std::nullopt;
    }
}

std::optional<SubLessonTableData> HomeRemoteDatasource::fetchLessonProgressFromDB(const QString& lessonId)
{
    try {
        // Here the fallback is "MR". It is passed as is to the sub-lesson lookup, and lowercased
        // for the progress filter.
        const QString courseLanguage = storedCourseLanguageOr(u"MR"_s);
        const auto progress = UserProgressTableTable(database()).select(
            UserProgressTable::language == courseLanguage.toLower() && UserProgressTable::lesson_id == lessonId,
            newestFirst());
        const auto subLessons = getSubLessonsDetailsById(courseLanguage, lessonId);
        if (subLessons.empty())
            throw AppError(u"The lesson "_s + lessonId + u" has no sub-lessons"_s);
        if (progress.empty())
            return subLessons.front();
        const UserProgressTableData& newest = progress.front();
        const bool finished = newest.status == completed;
        // Worked through for sub-lessons A, B, C: a newest row of C completed restarts at A, B
        // completed gives C, B in_progress gives B, and a completed row naming no listed
        // sub-lesson gives A.
        if (finished && newest.sublesson_id == subLessons.back().serverId)
            return subLessons.front();
        const auto last = std::ranges::find(subLessons, newest.sublesson_id, &SubLessonTableData::serverId);
        if (!finished) {
            // An in_progress row for a sub-lesson missing from the lesson throws, and the catch
            // below turns that into nullopt.
            if (last == subLessons.end())
                throw AppError(u"The lesson "_s + lessonId + u" has no sub-lesson "_s + newest.sublesson_id);
            return *last;
        }
        return last == subLessons.end() ? subLessons.front() : *std::next(last);
    } catch (const std::exception& error) {
        // Every failure is logged and yields nullopt, including a lesson with no sub-lessons or no
        // stored lesson data.
        logDeveloper(QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

bool HomeRemoteDatasource::checkLastSubLessonCompleted(const QString& lessonId, const QString& subLessonId)
{
    // True when any completed row exists for the pair in the current language. Database errors are
    // not caught here.
    const auto rows = UserProgressTableTable(database()).select(
        UserProgressTable::lesson_id == lessonId && UserProgressTable::sublesson_id == subLessonId &&
        UserProgressTable::status == completed &&
        UserProgressTable::language == storedCourseLanguageOr(QString()).toLower());
    printRows(rows);
    return !rows.empty();
}

}  // namespace tavrinex
