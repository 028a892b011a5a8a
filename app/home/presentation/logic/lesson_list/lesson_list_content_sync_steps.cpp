// The online chain's steps on the server and in the background workers, and the local read.
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/dio_handler.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "home/domain/usecase/lesson_query_usecases.h"
#include "home/presentation/logic/lesson_list/spoken_progress.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"
#include "platform/text_to_speech.h"
#include "platform/unwritable_storage_error.h"

namespace tavrinex {
namespace {

// Shared by both save steps, so a busy lessons save and a busy configuration save log the same
// line.
const QString savingBusyText = QStringLiteral("saveLessonDataInLocalDb : Already busy in saving data in local database");
const QString savingErrorText = QStringLiteral("Error occurred while saving data in local database: ");

// The HTTP client could not reach the server, or its answer stopped at a time bound.
bool isConnectionFailure(const std::exception_ptr& error)
{
    // Rethrows the stored exception only to test its type. Any exception that is not an
    // HttpClientFailure of kind ConnectionError counts as not a connection failure.
    try {
        std::rethrow_exception(error);
    } catch (const HttpClientFailure& failure) {
        return failure.kind() == HttpClientFailure::Kind::ConnectionError;
    } catch (...) {
        return false;
    }
}

// A worker's answer: true only when it ended and said so; its failure is logged. None when the
// data could not be stored: that failure goes on to the host, and the run stops.
std::optional<bool> workerAnswer(const Outcome<bool>& outcome, const QString& errorLine, Scheduler& scheduler)
{
    // A worker that ended and answered false gives false here without any log line.
    if (outcome.hasValue())
        return outcome.value();
    if (handOnStorageFailure(outcome.error(), scheduler))
        return std::nullopt;
    // Any other error becomes false, so the chain goes on as it does after a failed step.
    logDeveloper(errorLine + errorText(outcome.error()));
    return false;
}

}  // namespace

// Calls the given predicate on the current state value. On true it logs busyText, and every caller
// then completes with its failure value without starting any work.
bool LessonListContentSync::isBusy(bool (FetchDataFromServerState::*flag)() const, const QString& busyText) const
{
    if (!(fetchDataFromServerState.value().*flag)())
        return false;
    logDeveloper(busyText);
    return true;
}

// The returned shared pointer is the owner of the run; the step's callbacks capture it.
// spokenRuns_ holds only weak pointers.
std::shared_ptr<SpokenProgress> LessonListContentSync::startSpokenProgress(Observable<double>& value, bool forWorker)
{
    // A worker's run speaks the course's language and closes its port at "100 %"; the
    // download's keeps the language and its values.
    if (forWorker)
        services_.speechEngine.setLanguage(CommonFunctionUtil::shared().getForCurrentLanguageTTS(false));
    auto run = SpokenProgress::start(services_.scheduler, services_.speechEngine, value, forWorker);
    // Expired runs are dropped each time a run starts, so the list grows only with runs that are
    // still alive.
    std::erase_if(spokenRuns_, [](const std::weak_ptr<SpokenProgress>& old) { return old.expired(); });
    spokenRuns_.push_back(run);
    return run;
}

// ---- The lessons document.

void LessonListContentSync::fetchLessonListFromServer(
    const QString& courseLanguage, std::function<void(std::optional<LessonModelBaseEntity>)> completion)
{
    // The variant that shows the connectivity dialog when the server cannot be reached.
    fetchLessons(courseLanguage, WithoutConnection::askTheLearner, std::move(completion));
}

void LessonListContentSync::fetchLessons(const QString& courseLanguage, WithoutConnection withoutConnection,
                                         std::function<void(std::optional<LessonModelBaseEntity>)> completion)
{
    if (isBusy(&FetchDataFromServerState::fetchingLessons,
               QStringLiteral("fetchLessonListFromServer already busy in fetching data"))) {
        completion(std::nullopt);
        return;
    }
    publish(FetchDataFromServerState::fetchingLessonsRecord());
    // Whichever comes first, the answer or the learner leaving, ends the step; the other is dropped.
    // A step that answers none leaves the record to its chain: a refresh may keep the stored course.
    auto waiting = std::make_shared<bool>(true);
    // Marks the step as no longer waiting, so a late answer is ignored, and completes with none.
    abandonDownload_ = [waiting, completion] {
        *waiting = false;
        logDeveloper(QStringLiteral("The lessons download was left before it ended"));
        completion(std::nullopt);
    };
    FetchLessonDataFromServerUsecase(services_.repository)
        .call(courseLanguage,
              guard_.wrap([this, waiting, courseLanguage, withoutConnection,
                           completion](Outcome<LessonModelBaseEntity> lessons) {
                  // Whichever comes first wins. For example, if the abandon hook runs first,
                  // waiting is already false here, so the answer is dropped. If the answer comes
                  // first, it sets waiting to false and a later abandon finds no hook.
                  if (!std::exchange(*waiting, false))
                      return;
                  abandonDownload_ = {};
                  if (lessons.hasValue()) {
                      completion(std::move(lessons).value());
                      return;
                  }
                  // The answer could not be kept on disk (a full temporary folder).
                  if (handOnStorageFailure(lessons.error(), services_.scheduler))
                      return;
                  if (isConnectionFailure(lessons.error())) {
                      // With askTheLearner, the dialog decides what happens next. Otherwise the
                      // step completes with none and logs nothing.
                      if (withoutConnection == WithoutConnection::askTheLearner)
                          retryOrCloseAfterNoConnection(courseLanguage, completion);
                      else
                          completion(std::nullopt);
                      return;
                  }
                  logDeveloper(QStringLiteral("Exception accur in fetching lesson list from server ") +
                               errorText(lessons.error()));
                  completion(std::nullopt);
              }));
}

// Closing the dialog completes with none. Retrying starts the whole fetch again, with no limit on
// how many times it can be retried.
void LessonListContentSync::retryOrCloseAfterNoConnection(
    const QString& courseLanguage, std::function<void(std::optional<LessonModelBaseEntity>)> completion)
{
    // The learner's answer is awaited without a time limit.
    services_.dioHandler.showInternetConnectivityDialog(
        guard_.wrap([completion] { completion(std::nullopt); }),
        guard_.wrap([this, courseLanguage, completion] {
            // Replaces the fetching-lessons record, which is still current from the first attempt,
            // before fetchLessons checks the busy flag again.
            publish(FetchDataFromServerState::failureRecord());
            fetchLessonListFromServer(courseLanguage, completion);
        }));
}

// ---- The background workers.

void LessonListContentSync::wipeOldData(const QString& courseLanguage,
                                        std::function<void(std::optional<bool>)> completion)
{
    // Nothing is written for an empty course, so no course is marked incomplete.
    if (courseLanguage.isEmpty()) {
        completion(std::nullopt);
        return;
    }
    if (isBusy(&FetchDataFromServerState::wipingOldData,
               QStringLiteral("refreshContent : Already busy in removing data from local database"))) {
        completion(std::nullopt);
        return;
    }
    // Written before anything is deleted: a run that ends early leaves the course marked.
    LocalSfStorage().setCourseContentComplete(courseLanguage, false);
    publish(FetchDataFromServerState::wipingOldDataRecord());
    // forWorker true sets the speech engine to the current course's spoken language.
    auto progress = startSpokenProgress(wipeDataProgress, true);
    WipeOldDataUsecase(services_.repository)
        .call(courseLanguage, guard_.wrap([progress](double fraction) { progress->onProgress(fraction); }),
              guard_.wrap([this, progress, completion](const Outcome<bool>& wiped) {
                  progress->close();
                  // When workerAnswer gives none, which is a storage failure, this completion is
                  // never called. The two save steps below behave the same way.
                  if (const auto answer = workerAnswer(
                          wiped, QStringLiteral("Error occurred while removing data from local database: "), services_.scheduler))
                      completion(*answer);
              }));
}

void LessonListContentSync::saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity lessons,
                                                    std::function<void(bool)> completion)
{
    // A busy save answers false, where a busy wipe answers none.
    if (isBusy(&FetchDataFromServerState::savingLessons, savingBusyText)) {
        completion(false);
        return;
    }
    publish(FetchDataFromServerState::savingLessonsRecord());
    auto progress = startSpokenProgress(saveLessonProgress, true);
    SaveLessonDataUsecase(services_.repository)
        .call(courseLanguage, std::move(lessons),
              guard_.wrap([progress](double fraction) { progress->onProgress(fraction); }),
              guard_.wrap([this, progress, completion](const Outcome<bool>& saved) {
                  progress->close();
                  if (const auto answer = workerAnswer(saved, savingErrorText, services_.scheduler))
                      completion(*answer);
              }));
}

void LessonListContentSync::saveOtherMasterDataInLocalDb(const QString& courseLanguage,
                                                         const OtherMasterModelBaseEntity& configuration,
                                                         std::function<void(bool)> completion)
{
    if (isBusy(&FetchDataFromServerState::savingOtherMaster, savingBusyText)) {
        completion(false);
        return;
    }
    publish(FetchDataFromServerState::savingOtherMasterRecord());
    auto progress = startSpokenProgress(saveOtherMasterProgress, true);
    SaveOtherMasterDataUsecase(services_.repository)
        .call(courseLanguage, configuration,
              guard_.wrap([progress](double fraction) { progress->onProgress(fraction); }),
              guard_.wrap([this, progress, completion](const Outcome<bool>& saved) {
                  progress->close();
                  if (const auto answer = workerAnswer(saved, savingErrorText, services_.scheduler))
                      completion(*answer);
              }));
}

// ---- The configuration document.

void LessonListContentSync::fetchOtherMasterDataFromServer(
    const QString& courseLanguage, std::function<void(std::optional<OtherMasterModelBaseEntity>)> completion)
{
    if (isBusy(&FetchDataFromServerState::fetchingOtherMaster,
               QStringLiteral("fetchOtherMasterDataFromServer already busy in fetching data"))) {
        completion(std::nullopt);
        return;
    }
    publish(FetchDataFromServerState::fetchingOtherMasterRecord());
    // Unlike fetchLessons, this step has no abandon hook and no connectivity dialog. A connection
    // failure is logged and gives none like any other error.
    FetchOtherMasterDataUsecase(services_.repository)
        .call(courseLanguage, guard_.wrap([this, completion](Outcome<OtherMasterModelBaseEntity> configuration) {
                  if (configuration.hasValue()) {
                      completion(std::move(configuration).value());
                      return;
                  }
                  // The completion is never called on this path.
                  if (handOnStorageFailure(configuration.error(), services_.scheduler))
                      return;
                  logDeveloper(QStringLiteral("Exception accur in fetching Other master data from server ") +
                               errorText(configuration.error()));
                  completion(std::nullopt);
              }));
}

// ---- The local read.

void LessonListContentSync::fetchLessonDataFromLocalDb(
    const QString& courseLanguage, LessonListCategory category,
    std::function<void(std::optional<std::vector<LessonTableData>>)> completion)
{
    // Runs synchronously: the completion is called before this method returns.
    if (isBusy(&FetchDataFromServerState::loadingLocalLessons,
               QStringLiteral("fetchLessonDataFromLocalDb already busy in fetching data"))) {
        completion(std::nullopt);
        return;
    }
    publish(FetchDataFromServerState::loadingLocalLessonsRecord());
    std::vector<LessonTableData> rows;
    try {
        rows = FetchLessonDataFromLocalDbUsecase(services_.repository).call(courseLanguage, category);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception accur in fetching lesson list from local db ") +
                     QString::fromUtf8(error.what()));
        completion(std::nullopt);
        return;
    }
    // An empty result is treated as a failure: the completion gets none and the shared list in
    // Constants is left unchanged.
    if (rows.empty()) {
        completion(std::nullopt);
        return;
    }
    // Copied into the shared list before the completion runs, so code that reads Constants sees
    // the same rows.
    Constants::listOfLessonTableData = rows;
    completion(std::move(rows));
}

}  // namespace tavrinex
