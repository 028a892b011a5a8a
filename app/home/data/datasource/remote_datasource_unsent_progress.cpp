// Progress the server has not acknowledged: kept from before its upload until the server answers
// it with status 200, sent again (as it was sent the first time) at start, after each new save
// and before the server's progress replaces the device's. It is its learner's: another learner's
// login neither sends nor deletes it.
#include "core/util/common_functions/progress_row.h"
#include "home/data/datasource/database_error_report.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/data/datasource/server_request.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <tuple>

namespace tavrinex {
namespace {

UnsentProgressTableCompanion unsentRecordOf(const UserProgressTableData& row, const std::optional<QString>& locale,
                                            std::optional<std::int64_t> owner, const JsonValue& sentObject)
{
    UnsentProgressTableCompanion record;
#define TAVRINEX_COPY_PROGRESS_FIELD(field, sql, kind, option) record.field = row.field;
    TAVRINEX_USER_PROGRESS_COLUMNS(TAVRINEX_COPY_PROGRESS_FIELD)
#undef TAVRINEX_COPY_PROGRESS_FIELD
    // The unsent table numbers its records itself.
    record.id = Value<qint64>::absent();
    record.locale = locale;
    if (owner)
        record.user_id = qint64(*owner);
    record.sent_record = QString::fromStdString(sentObject.dump());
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

template <typename Row>
std::set<SubLessonKey> subLessonsOf(const std::vector<Row>& rows)
{
    std::set<SubLessonKey> keys;
    for (const Row& row : rows)
        keys.insert(subLessonKey(row.lesson_id, row.sublesson_id, row.language));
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

// A refusal that the same request would get again, whenever sent: the record itself is at fault.
bool refusedForGood(std::optional<int> status)
{
    return status == 400 || status == 409 || status == 413 || status == 422;
}

}  // namespace

// Records uploaded together: those sent for one course, in the order they were sent, each as the
// JSON object first sent for it.
struct HomeRemoteDatasource::UnsentBatch {
    std::optional<QString> locale;
    JsonValue objects = JsonValue::array();
    std::vector<qint64> ids;
};

JsonValue HomeRemoteDatasource::sentObjectOf(const UnsentProgressTableData& record)
{
    if (record.sent_record) {
        JsonValue object = JsonValue::parse(record.sent_record->toStdString(), nullptr, false);
        if (object.is_object())
            return object;
    }
    return progressObjectsOf({sentRowOf(record)})[0];
}

std::vector<UnsentProgressTableData> HomeRemoteDatasource::unsentProgressOf(std::optional<std::int64_t> learner)
{
    std::vector<UnsentProgressTableData> records = unsentProgressTable().select({}, UnsentProgressTable::id.ascending());
    std::erase_if(records, [&](const UnsentProgressTableData& record) {
        return record.refused_status || (record.user_id && record.user_id != learner);
    });
    return records;
}

void HomeRemoteDatasource::saveCurrentSublessonProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                                                ResponseCompletion completion)
{
    UnsentBatch batch{.locale = storedCourseLanguage(), .objects = progressObjectsOf(rows)};
    const std::optional<std::int64_t> learner = LocalSfStorage().fetchCurrentActiveUserId();
    try {
        transaction([&] {
            for (std::size_t index = 0; index < rows.size(); ++index)
                batch.ids.push_back(
                    unsentProgressTable().insert(unsentRecordOf(rows[index], batch.locale, learner, batch.objects[index])));
        });
    } catch (const std::exception& error) {
        // The upload goes on; only a failed one would be lost, as before.
        reportDatabaseError(error);
        batch.ids.clear();
    }
    // Waiting its turn it counts as under way, so a resend of the unsent records leaves it alone.
    unsentInFlight_.insert(batch.ids.begin(), batch.ids.end());
    uploadSaveInTurn([this, batch, learner, completion = std::move(completion)](std::function<void()> answered) {
        // Another learner signed in meanwhile: the record waits, unsent, for its own learner's
        // next login rather than going to the account now signed in.
        if (LocalSfStorage().fetchCurrentActiveUserId() != learner) {
            for (const qint64 id : batch.ids)
                unsentInFlight_.erase(id);
            answered();
            return completion(Outcome<APIResponse>::failure(
                std::make_exception_ptr(AppError(QStringLiteral("The learner who saved the progress is signed out")))));
        }
        postUnsentBatch(batch, [this, completion, answered](Outcome<APIResponse> outcome) {
            answered();
            // The server answers again: what waited for it goes now.
            if (!outcome.hasValue() || outcome.value().success() == nullptr)
                return completion(std::move(outcome));
            sendUnsentProgress([completion, outcome = std::move(outcome)] { completion(outcome); });
        });
    });
}

void HomeRemoteDatasource::uploadSaveInTurn(std::function<void(std::function<void()> answered)> upload)
{
    savesWaiting_.push_back(std::move(upload));
    if (!saveUploading_)
        startNextSaveUpload();
}

void HomeRemoteDatasource::startNextSaveUpload()
{
    saveUploading_ = !savesWaiting_.empty();
    if (!saveUploading_)
        return;
    const auto upload = std::move(savesWaiting_.front());
    savesWaiting_.pop_front();
    upload([this] { startNextSaveUpload(); });
}

void HomeRemoteDatasource::postUnsentBatch(const UnsentBatch& batch, ResponseCompletion completion)
{
    unsentInFlight_.insert(batch.ids.begin(), batch.ids.end());
    postProgressObjects(batch.objects, batch.locale,
                        [this, batch, completion = std::move(completion)](Outcome<APIResponse> outcome,
                                                                          std::optional<int> status) {
                            for (const qint64 id : batch.ids)
                                unsentInFlight_.erase(id);
                            if (outcome.hasValue() && outcome.value().success() && !batch.ids.empty())
                                forgetUnsent(batch.ids);
                            else if (refusedForGood(status) && !batch.ids.empty())
                                return settleRefusedBatch(batch, *status, [completion, outcome] { completion(outcome); });
                            completion(std::move(outcome));
                        });
}

void HomeRemoteDatasource::forgetUnsent(const std::vector<qint64>& acknowledged)
{
    try {
        const UnsentProgressTableTable unsent = unsentProgressTable();
        unsent.deleteWhere(UnsentProgressTable::id.isIn(settledBy(unsent.select(), acknowledged)));
    } catch (const std::exception& error) {
        reportDatabaseError(error);
    }
}

void HomeRemoteDatasource::settleRefusedBatch(const UnsentBatch& batch, int status, std::function<void()> done)
{
    if (batch.ids.size() == 1) {
        logDeveloper(QStringLiteral("The server refused a progress record for good (status %1); it is set aside: %2")
                         .arg(status)
                         .arg(QString::fromStdString(batch.objects[0].dump())));
        try {
            unsentProgressTable().update(UnsentProgressTableCompanion{.refused_status = qint64(status)},
                                         UnsentProgressTable::id == batch.ids.front());
        } catch (const std::exception& error) {
            reportDatabaseError(error);
        }
        return done();
    }
    // One record can make the server refuse the whole batch: each goes alone, so only the
    // refused ones are set aside.
    auto alone = std::make_shared<std::vector<UnsentBatch>>();
    for (std::size_t index = 0; index < batch.ids.size(); ++index)
        alone->push_back(UnsentBatch{.locale = batch.locale,
                                     .objects = JsonValue::array({batch.objects[index]}),
                                     .ids = {batch.ids[index]}});
    sendUnsentBatches(std::move(alone), 0, std::move(done));
}

void HomeRemoteDatasource::sendUnsentProgress(std::function<void()> done)
{
    std::vector<UnsentProgressTableData> records;
    try {
        records = unsentProgressOf(LocalSfStorage().fetchCurrentActiveUserId());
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
        batch->objects.push_back(sentObjectOf(record));
        batch->ids.push_back(record.id);
    }
    sendUnsentBatches(std::move(batches), 0, std::move(done));
}

void HomeRemoteDatasource::sendUnsentBatches(std::shared_ptr<const std::vector<UnsentBatch>> batches, std::size_t next,
                                             std::function<void()> done)
{
    if (next == batches->size())
        return done();
    postUnsentBatch((*batches)[next], [this, batches, next, done = std::move(done)](const Outcome<APIResponse>&) {
        sendUnsentBatches(batches, next + 1, done);
    });
}

int HomeRemoteDatasource::deleteProgressExceptUnsent()
{
    const std::set<SubLessonKey> kept = subLessonsOf(unsentProgressOf(LocalSfStorage().fetchCurrentActiveUserId()));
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
        if (subLessonsOf(unsentProgressOf(LocalSfStorage().fetchCurrentActiveUserId())).contains(key))
            return 0;
    } catch (const std::exception& error) {
        reportDatabaseError(error);
        return 0;
    }
    return fillUserProgressTable(record);
}

void HomeRemoteDatasource::claimProgressFor(std::int64_t userId)
{
    LocalSfStorage storage;
    const std::optional<std::int64_t> owner = storage.getProgressOwnerUserId();
    transaction([&] {
        // Records an older program kept name no learner: they are the progress owner's.
        std::vector<qint64> unowned;
        for (const UnsentProgressTableData& record : unsentProgressTable().select())
            if (!record.user_id)
                unowned.push_back(record.id);
        if (!unowned.empty())
            unsentProgressTable().update(UnsentProgressTableCompanion{.user_id = qint64(owner.value_or(userId))},
                                         UnsentProgressTable::id.isIn(unowned));
        // The rows another learner left (a logout that could not reach the server keeps them).
        if (owner && *owner != userId)
            UserProgressTableTable(database()).deleteWhere({});
        restoreUnsentProgressOf(userId);
    });
    storage.setProgressOwnerUserId(userId);
}

void HomeRemoteDatasource::restoreUnsentProgressOf(std::int64_t learner)
{
    // The learner's unsent sub-lessons that a logout or another learner's login took off the
    // device come back from the records, in the order they were saved.
    const std::set<SubLessonKey> stored = subLessonsOf(UserProgressTableTable(database()).select());
    for (const UnsentProgressTableData& record : unsentProgressOf(learner))
        if (!stored.contains(subLessonKey(record.lesson_id, record.sublesson_id, record.language)))
            fillUserProgressTable(progressCompanionOf(sentRowOf(record)));
}

}  // namespace tavrinex
