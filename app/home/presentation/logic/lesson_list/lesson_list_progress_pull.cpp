// The learner's progress brought into the local progress table before the locks are computed.
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"

#include "core/util/configuration/number_text.h"
#include "core/util/http/loggable_error.h"
#include "home/data/model/user_progress_model.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/domain/usecase/progress_store_usecases.h"
#include "home/data/model/json_fields.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

#include <QDateTime>

namespace tavrinex {
namespace {

// A server progress record as a local progress row, both times the server's in local time.
UserProgressTableCompanion progressRow(const UserProgressModel& record)
{
    // Turns the server time into milliseconds since the epoch. fromMSecsSinceEpoch then gives
    // local time, and that same value fills both update columns, so a freshly pulled row reads as
    // in sync.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(record.lastUpdateAtServer.instant.time_since_epoch());
    const QDateTime updated = QDateTime::fromMSecsSinceEpoch(milliseconds.count());
    // Ids are stored as decimal text, and completion as 1 or 0.
    return UserProgressTableCompanion{.lesson_id = QString::number(record.lessonId),
                                      .lesson_name = record.lessonName,
                                      .language = record.languageCode,
                                      .status = record.status,
                                      .sublesson_id = QString::number(record.subLessonId),
                                      .lesson_completed = qint64(record.lessonCompleted ? 1 : 0),
                                      .last_update_at_server = updated,
                                      .last_update_at_local = updated,
                                      .speed = record.speed,
                                      .accuracy = record.accuracy,
                                      .score = record.score};
}

// The log line both progress reads write when the busy flag is already set.
const QString alreadyBusy = QStringLiteral("Already busy in submitting data on server");

}  // namespace

// Reads the newest locally stored progress, with true selecting the local read. The callback must
// run before call returns, because newest is captured by reference and checked right after.
// Returns nullopt when busy, when nothing is stored, when either id is not a decimal integer, or
// on any exception; the busy flag is cleared on each path after it is set. Example: "12" and "3"
// give {12, 3}, while "12a" gives nullopt.
std::optional<std::pair<qint64, qint64>> LessonListController::getCurrentUserProgressFromLocaldb()
{
    if (fetchCurrentSublessonProgressState.value().busy) {
        logDeveloper(alreadyBusy);
        return std::nullopt;
    }
    try {
        fetchCurrentSublessonProgressState.set({true});
        std::optional<UserProgressTableData> newest;
        FetchCurrentSublessonProgressUsecase(repository_).call(true, [&newest](Outcome<CurrentSublessonProgress> outcome) {
            // std::get throws std::bad_variant_access when the outcome holds the other
            // alternative. The catch below turns that into nullopt.
            newest = std::get<std::optional<UserProgressTableData>>(outcome.value());
        });
        fetchCurrentSublessonProgressState.set({false});
        if (!newest)
            throw AppError(QStringLiteral("no progress is stored"));
        const std::optional<qint64> lessonId = decimalInteger(newest->lesson_id);
        const std::optional<qint64> subLessonId = decimalInteger(newest->sublesson_id);
        if (!lessonId || !subLessonId)
            throw AppError(QStringLiteral("the newest progress names no lesson"));
        return std::pair{*lessonId, *subLessonId};
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception occur in creating user on server ") + QString::fromUtf8(error.what()));
        fetchCurrentSublessonProgressState.set({false});
        return std::nullopt;
    }
}

void LessonListController::storeServerProgress(const std::vector<UserProgressTableCompanion>& rows)
{
    // Each row is saved by its own use case call, in order. An exception from one stops the rest
    // and reaches the caller's catch.
    for (const UserProgressTableCompanion& row : rows)
        SaveServerProgressInDbUsecase(repository_).call(row);
}

// With false the use case asks the server. Only a success whose payload is a list of progress
// models adds rows; any other success stores an empty list. When busy, done runs at once.
void LessonListController::getCurrentUserProgressFromServer(std::function<void()> done)
{
    if (fetchCurrentSublessonProgressState.value().busy) {
        logDeveloper(alreadyBusy);
        done();
        return;
    }
    fetchCurrentSublessonProgressState.set({true});
    FetchCurrentSublessonProgressUsecase(repository_).call(false, guard_.wrap([this, done](Outcome<CurrentSublessonProgress> outcome) {
        try {
            const APIResponse& response = std::get<APIResponse>(outcome.value());
            if (const ApiSuccessResponse* success = response.success()) {
                std::vector<UserProgressTableCompanion> rows;
                if (const auto* records = success->as<std::vector<UserProgressModel>>()) {
                    for (const UserProgressModel& record : *records)
                        rows.push_back(progressRow(record));
                }
                storeServerProgress(rows);
            }
        } catch (...) {
            // When handOnStorageFailure takes the error, this callback returns at once, leaving
            // the busy flag set and done not called.
            if (handOnStorageFailure(std::current_exception(), services_.scheduler))
                return;
            logDeveloper(QStringLiteral("Exception occur in creating user on server ") + loggableError(std::current_exception()));
        }
        fetchCurrentSublessonProgressState.set({false});
        done();
    }));
}

void LessonListController::fetchUserProgressStatusListFromServer(std::function<void()> done)
{
    // A second request while the list is loading only runs done.
    if (userLessonProgressStatusListState.value().loading) {
        logDeveloper(QStringLiteral("fetchLessonListFromServer already busy in fetching data"));
        done();
        return;
    }
    // loadedOk is false from the start, so a failed or non-success answer ends with it still
    // false.
    userLessonProgressStatusListState.set({.loading = true, .loadedOk = false});
    UserLessonProgressStatusListUsecase(repository_).call(std::nullopt, guard_.wrap([this, done](Outcome<APIResponse> outcome) {
        bool stored = false;
        try {
            if (const ApiSuccessResponse* success = outcome.value().success()) {
                const JsonValue& answer = *success->as<JsonValue>();
                std::vector<UserProgressTableCompanion> rows;
                // The progress records are read from the answer's "data" field.
                for (const UserProgressModel& record :
                     UserLessonProgressStatusListModel::fromJson(JsonFields(answer).present("data")).userProgressTrackings)
                    rows.push_back(progressRow(record));
                storeServerProgress(rows);
                stored = true;
            }
        } catch (...) {
            if (handOnStorageFailure(std::current_exception(), services_.scheduler))
                return;
            logDeveloper(QStringLiteral("Exception occured in fetching status list from server ") + loggableError(std::current_exception()));
        }
        // loadedOk is true only when the rows reached storage.
        userLessonProgressStatusListState.set({.loading = false, .loadedOk = stored});
        done();
    }));
}

}  // namespace tavrinex
