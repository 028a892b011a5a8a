// Progress the server has not acknowledged: kept from before its upload until the server answers
// it with status 200, sent again before the server's progress replaces the device's.
#include "home/data/datasource/database_error_report.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/server_request.h"

#include <algorithm>
#include <tuple>

namespace tavrinex {
namespace {

UnsentProgressTableCompanion unsentRecordOf(const UserProgressTableData& row, const std::optional<QString>& locale)
{
    UnsentProgressTableCompanion record;
#define TAVRINEX_COPY_PROGRESS_FIELD(field, sql, kind, option) record.field = row.field;
    TAVRINEX_USER_PROGRESS_COLUMNS(TAVRINEX_COPY_PROGRESS_FIELD)
#undef TAVRINEX_COPY_PROGRESS_FIELD
    // The unsent table numbers its records itself.
    record.id = Value<qint64>::absent();
    record.locale = locale;
    return record;
}

UserProgressTableData sentRowOf(const UnsentProgressTableData& record)
{
    UserProgressTableData row;
#define TAVRINEX_COPY_PROGRESS_FIELD(field, sql, kind, option) row.field = record.field;
    TAVRINEX_USER_PROGRESS_COLUMNS(TAVRINEX_COPY_PROGRESS_FIELD)
#undef TAVRINEX_COPY_PROGRESS_FIELD
    return row;
}

// A sub-lesson of a course; the server may name the course in another case than the device.
using SubLessonKey = std::tuple<QString, QString, QString>;

SubLessonKey subLessonKey(const QString& lessonId, const QString& subLessonId, const QString& language)
{
    return {lessonId, subLessonId, language.toLower()};
}

std::set<SubLessonKey> subLessonsOf(const std::vector<UnsentProgressTableData>& records)
{
    std::set<SubLessonKey> keys;
    for (const UnsentProgressTableData& record : records)
        keys.insert(subLessonKey(record.lesson_id, record.sublesson_id, record.language));
    return keys;
}

// The acknowledged records and, for each acknowledged end of a sub-lesson, the starts of that
// sub-lesson sent before it and still unacknowledged: the server has the run's end, and a start
// arriving after it would make the sub-lesson look unfinished.
std::vector<qint64> settledBy(const std::vector<UnsentProgressTableData>& unsent, const std::vector<qint64>& acknowledged)
{
    std::vector<qint64> settled = acknowledged;
    for (const UnsentProgressTableData& end : unsent) {
        if (end.status != QLatin1String("completed") || std::ranges::find(acknowledged, end.id) == acknowledged.end())
            continue;
        for (const UnsentProgressTableData& start : unsent)
            if (start.id < end.id && start.status == QLatin1String("in_progress") && start.lesson_id == end.lesson_id &&
                start.sublesson_id == end.sublesson_id && start.language == end.language)
                settled.push_back(start.id);
    }
    return settled;
}

}  // namespace

// Records uploaded together: those sent for one course, in the order they were sent.
struct HomeRemoteDatasource::UnsentBatch {
    std::optional<QString> locale;
    std::vector<UserProgressTableData> rows;
    std::vector<qint64> ids;
};

void HomeRemoteDatasource::saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                                                ResponseCompletion completion)
{
    const std::optional<QString> locale = storedCourseLanguage();
    std::vector<qint64> ids;
    try {
        transaction([&] {
            for (const UserProgressTableData& row : rows)
                ids.push_back(unsentProgressTable().insert(unsentRecordOf(row, locale)));
        });
    } catch (const std::exception& error) {
        // The upload goes on; only a failed one would be lost, as before.
        reportDatabaseError(error);
        ids.clear();
    }
    postUnsentProgress(rows, locale, ids, std::move(completion));
}

void HomeRemoteDatasource::postUnsentProgress(const std::vector<UserProgressTableData>& rows,
                                              const std::optional<QString>& locale, const std::vector<qint64>& ids,
                                              ResponseCompletion completion)
{
    unsentInFlight_.insert(ids.begin(), ids.end());
    postProgress(rows, locale, [this, ids, completion = std::move(completion)](Outcome<APIResponse> outcome) {
        for (const qint64 id : ids)
            unsentInFlight_.erase(id);
        if (outcome.hasValue() && outcome.value().success() && !ids.empty()) {
            try {
                const UnsentProgressTableTable unsent = unsentProgressTable();
                unsent.deleteWhere(UnsentProgressTable::id.isIn(settledBy(unsent.select(), ids)));
            } catch (const std::exception& error) {
                reportDatabaseError(error);
            }
        }
        completion(std::move(outcome));
    });
}

void HomeRemoteDatasource::sendUnsentProgress(std::function<void()> done)
{
    std::vector<UnsentProgressTableData> records;
    try {
        records = unsentProgressTable().select({}, UnsentProgressTable::id.ascending());
    } catch (const std::exception& error) {
        reportDatabaseError(error);
    }
    auto batches = std::make_shared<std::vector<UnsentBatch>>();
    for (const UnsentProgressTableData& record : records) {
        if (unsentInFlight_.contains(record.id))
            continue;
        auto batch = std::ranges::find(*batches, record.locale, &UnsentBatch::locale);
        if (batch == batches->end())
            batch = batches->insert(batches->end(), UnsentBatch{.locale = record.locale});
        batch->rows.push_back(sentRowOf(record));
        batch->ids.push_back(record.id);
    }
    sendUnsentBatches(std::move(batches), 0, std::move(done));
}

void HomeRemoteDatasource::sendUnsentBatches(std::shared_ptr<const std::vector<UnsentBatch>> batches, std::size_t next,
                                             std::function<void()> done)
{
    if (next == batches->size())
        return done();
    const UnsentBatch& batch = (*batches)[next];
    postUnsentProgress(batch.rows, batch.locale, batch.ids,
                       [this, batches, next, done = std::move(done)](const Outcome<APIResponse>&) {
                           sendUnsentBatches(batches, next + 1, done);
                       });
}

int HomeRemoteDatasource::deleteProgressExceptUnsent()
{
    const std::set<SubLessonKey> kept = subLessonsOf(unsentProgressTable().select());
    const UserProgressTableTable progress(database());
    if (kept.empty())
        return progress.deleteWhere({});
    std::vector<qint64> replaced;
    for (const UserProgressTableData& row : progress.select())
        if (!kept.contains(subLessonKey(row.lesson_id, row.sublesson_id, row.language)))
            replaced.push_back(row.id);
    return replaced.empty() ? 0 : progress.deleteWhere(UserProgressTable::id.isIn(replaced));
}

int HomeRemoteDatasource::storeServerProgress(const UserProgressTableCompanion& record)
{
    try {
        const SubLessonKey key = subLessonKey(record.lesson_id.value().value_or(QString()),
                                              record.sublesson_id.value().value_or(QString()),
                                              record.language.value().value_or(QString()));
        if (subLessonsOf(unsentProgressTable().select()).contains(key))
            return 0;
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        return 0;
    }
    return fillUserProgressTable(record);
}

}  // namespace tavrinex
