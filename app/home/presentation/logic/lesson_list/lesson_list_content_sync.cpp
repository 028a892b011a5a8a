/*
 * Runs the lesson list's content loading as a chain of asynchronous steps, each continuing in a
 * callback wrapped by guard_, so destroying the object silently stops the chain. The source is
 * chosen first: a usable stored course is shown from the database, otherwise the content source
 * setting decides between the server, the offline import or the stored lessons only. The online
 * chain fetches lessons and configuration, then wipes, saves both, fetches and extracts the
 * archive and marks the course whole, publishing each stage through fetchDataFromServerState. A
 * failing step runs its Failed action instead of Done, which either keeps the stored course or
 * publishes the failure record.
 */
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/preference_usecases.h"
#include "home/presentation/logic/lesson_list/spoken_progress.h"
#include "platform/diagnostic_log.h"
#include "platform/freed_memory.h"

namespace tavrinex {

LessonListContentSync::LessonListContentSync(Services services, Hooks hooks, ContentSyncSettings settings)
    : services_(services), hooks_(std::move(hooks)), settings_(std::move(settings))
{
}

LessonListContentSync::~LessonListContentSync()
{
    // The guard is released before downloads are cancelled, so callbacks that a cancellation might
    // trigger are dropped instead of reaching a half-destroyed object.
    guard_.release();
    for (const auto& weakRun : spokenRuns_)
        if (auto run = weakRun.lock())
            run->release();
    for (const auto& download : downloads_)
        download->cancel();
}

// ---- The data-source choice.

void LessonListContentSync::selectModeForDownloadingLessonData(const QString& courseLanguage, Done done)
{
    // The stored lessons are read first; they decide whether any fetch is needed.
    fetchLessonDataFromLocalDb(
        courseLanguage, LessonListCategory::all,
        guard_.wrap([this, courseLanguage, done](std::optional<std::vector<LessonTableData>> rows) {
            // No rows, or rows of a course not usable as stored, go to the content source; done is
            // not handed on, so it runs as soon as that path has started.
            if (!rows || !isUsableAsStored(courseLanguage)) {
                if (rows)
                    logDeveloper(QStringLiteral("The course ") + courseLanguage +
                                 QStringLiteral(" was not stored whole; it is fetched again"));
                fetchDataEitherOnlineOrOffline(courseLanguage);
                finish(done);
                return;
            }
            // A refresh that never ended is tried again with the stored course as the fallback.
            if (LocalSfStorage().isCourseContentRefreshing(courseLanguage)) {
                logDeveloper(QStringLiteral("The refresh of the course ") + courseLanguage +
                             QStringLiteral(" did not end; it is fetched again, else the stored course is shown"));
                refreshOrKeepStoredCourse(courseLanguage);
                finish(done);
                return;
            }
            showStoredCourse(courseLanguage, std::move(*rows));
            finish(done);
        }));
}

void LessonListContentSync::showStoredCourse(const QString& courseLanguage, std::vector<LessonTableData> rows)
{
    // A course whose caches cannot be loaded ends with the failure record instead of a list.
    try {
        loadCourseCaches(courseLanguage, CacheOrder::localPath, rows);
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Exception accur in loading the course ") + QString::fromUtf8(error.what()));
        fail({});
        return;
    }
    // The loaded course is recorded only after its caches have loaded.
    Constants::loadedCourseLanguage = courseLanguage;
    publishReadyList(std::move(rows), false, {});
}

void LessonListContentSync::refreshOrKeepStoredCourse(const QString& courseLanguage)
{
    // keepStoredCourse makes a fetch without a connection answer none at once, which leads
    // straight to the keep-or-fail action, without the no-internet dialog.
    fetchAndReplace(courseLanguage, WithoutConnection::keepStoredCourse, keepStoredCourseOrFail(courseLanguage, {}),
                    {});
}

LessonListContentSync::Failed LessonListContentSync::keepStoredCourseOrFail(const QString& courseLanguage, Done done)
{
    return [this, courseLanguage, done] {
        // Usability is checked when the failure happens, not when the action is built, so it
        // reflects anything the chain changed.
        if (!isStoredUsable(courseLanguage)) {
            fail(done);
            return;
        }
        logDeveloper(QStringLiteral("The course could not be fetched again; the stored course is shown"));
        // Nothing of the fetch stays on screen under the learner's notice.
        publish(FetchDataFromServerState::emptyRecord());
        // The stored list is read only after the onStoredCourseKept hook has told the learner, or
        // at once without the hook.
        std::function<void()> showStored = guard_.wrap([this, courseLanguage, done] {
            fetchLessonDataFromLocalDb(
                courseLanguage, LessonListCategory::all,
                guard_.wrap([this, courseLanguage, done](std::optional<std::vector<LessonTableData>> rows) {
                    if (!rows) {
                        fail(done);
                        return;
                    }
                    showStoredCourse(courseLanguage, std::move(*rows));
                    finish(done);
                }));
        });
        if (hooks_.onStoredCourseKept)
            hooks_.onStoredCourseKept(showStored);
        else
            showStored();
    };
}

void LessonListContentSync::fetchDataEitherOnlineOrOffline(const QString& courseLanguage, Done done)
{
    // The setting is lower-cased, so "Online" and "ONLINE" both select the server.
    const QString mode = settings_.contentSourceMode.toLower();
    if (mode == QLatin1String("online")) {
        fetchAndReplace(courseLanguage, WithoutConnection::askTheLearner, keepStoredCourseOrFail(courseLanguage, done),
                        done);
        return;
    }
    if (mode == QLatin1String("close")) {
        // The stored lessons only: the ready list is published without loading the course caches
        // first.
        fetchLessonDataFromLocalDb(courseLanguage, LessonListCategory::all,
                                   guard_.wrap([this, done](std::optional<std::vector<LessonTableData>> rows) {
                                       if (!rows) {
                                           fail(done);
                                           return;
                                       }
                                       publishReadyList(std::move(*rows), false, {});
                                       finish(done);
                                   }));
        return;
    }
    // The import is not awaited: it runs on while the learner picks the package.
    if (mode == QLatin1String("offline") && hooks_.syncDataOffline)
        hooks_.syncDataOffline();
    finish(done);
}

// ---- The online chain. Both documents are fetched before anything stored is touched, so a
// failed fetch leaves the stored course as it was.

void LessonListContentSync::syncDataOnlineFromServer(const QString& courseLanguage, Done done)
{
    // Without a kept course, any failed step publishes the failure record.
    fetchAndReplace(courseLanguage, WithoutConnection::askTheLearner, [this, done] { fail(done); }, done);
}

void LessonListContentSync::fetchAndReplace(const QString& courseLanguage, WithoutConnection withoutConnection,
                                            Failed failed, Done done)
{
    fetchLessons(
        courseLanguage, withoutConnection,
        guard_.wrap([this, courseLanguage, failed, done](std::optional<LessonModelBaseEntity> lessons) {
            if (!lessons) {
                failed();
                return;
            }
            // A shared pointer carries the lessons through the copyable std::function captures
            // without copying them, until the save moves them out.
            auto storedLessons = std::make_shared<LessonModelBaseEntity>(std::move(*lessons));
            fetchOtherMasterDataFromServer(
                courseLanguage, guard_.wrap([this, courseLanguage, storedLessons, failed,
                                             done](std::optional<OtherMasterModelBaseEntity> configuration) {
                    if (!configuration) {
                        failed();
                        return;
                    }
                    replaceStoredCourse(courseLanguage, storedLessons,
                                        std::make_shared<const OtherMasterModelBaseEntity>(std::move(*configuration)),
                                        failed, done);
                }));
        }));
}

void LessonListContentSync::replaceStoredCourse(const QString& courseLanguage, Lessons lessons,
                                                Configuration configuration, Failed failed, Done done)
{
    // The wipe leaves the recordings on disk: a course usable now stays usable without new ones.
    const bool recordingsKept = isStoredUsable(courseLanguage);
    wipeOldData(courseLanguage, guard_.wrap([this, courseLanguage, lessons, configuration, recordingsKept, failed,
                                             done](std::optional<bool> wiped) {
        // Both a refused wipe (none) and a failed one (false) end the chain.
        if (wiped != true) {
            failed();
            return;
        }
        // Each save's progress starts from zero, so the status shows only this run's progress.
        saveLessonProgress.set(0.0);
        saveLessonDataInLocalDb(
            courseLanguage, std::move(*lessons),
            guard_.wrap([this, courseLanguage, configuration, recordingsKept, failed, done](bool saved) {
                if (!saved) {
                    failed();
                    return;
                }
                saveConfiguration(courseLanguage, configuration, recordingsKept, failed, done);
            }));
    }));
}

void LessonListContentSync::saveConfiguration(const QString& courseLanguage, Configuration configuration,
                                              bool recordingsKept, Failed failed, Done done)
{
    saveOtherMasterProgress.set(0.0);
    saveOtherMasterDataInLocalDb(courseLanguage, *configuration,
                                 guard_.wrap([this, courseLanguage, recordingsKept, failed, done](bool saved) {
                                     if (!saved) {
                                         failed();
                                         return;
                                     }
                                     // A course whose recordings were kept is marked as
                                     // refreshing, so if the archive steps never finish, the next
                                     // data-source choice fetches again or keeps it, instead of
                                     // treating it as lost.
                                     if (recordingsKept)
                                         LocalSfStorage().setCourseContentRefreshing(courseLanguage);
                                     afterSaves(courseLanguage, failed, done);
                                 }));
}

void LessonListContentSync::afterSaves(const QString& courseLanguage, Failed failed, Done done)
{
    Constants::loadedCourseLanguage = courseLanguage;
    // The empty record clears the saving stages before the media stages publish their own.
    publish(FetchDataFromServerState::emptyRecord());
    const QString media = settings_.mediaDownloadMode.toLower();
    // For example, "Yes" fetches the archive; "no" shows the course without it; any other value
    // ends with done and no ready list.
    if (media == QLatin1String("yes"))
        fetchMedia(courseLanguage, std::move(failed), std::move(done));
    else if (media == QLatin1String("no"))
        showArrivedCourse(courseLanguage, CacheOrder::syncWithoutMedia, ListStep::awaited, std::move(done));
    else
        finish(done);
}

void LessonListContentSync::fetchMedia(const QString& courseLanguage, Failed failed, Done done)
{
    downloadMediaContent(courseLanguage, guard_.wrap([this, courseLanguage, failed, done](QString address) {
        // An empty address means the address step failed.
        if (address.isEmpty()) {
            failed();
            return;
        }
        downloadZipFile(address, courseLanguage, guard_.wrap([this, courseLanguage, failed, done](bool downloaded) {
            if (!downloaded) {
                failed();
                return;
            }
            extractZipFile(courseLanguage, guard_.wrap([this, courseLanguage, failed, done](bool extracted) {
                if (!extracted) {
                    failed();
                    return;
                }
                showArrivedCourse(courseLanguage, CacheOrder::sync, ListStep::awaited, done);
            }));
        }));
    }));
}

void LessonListContentSync::showImportedCourse(const QString& courseLanguage, Done done)
{
    Constants::loadedCourseLanguage = courseLanguage;
    // The imported course's list is published without waiting for the lesson list's own step.
    showArrivedCourse(courseLanguage, CacheOrder::sync, ListStep::notAwaited, std::move(done));
}

void LessonListContentSync::showArrivedCourse(const QString& courseLanguage, CacheOrder order, ListStep listStep,
                                             Done done)
{
    // The course is marked whole before it is read back, and becomes the current course only when
    // it differs from the stored choice.
    LocalSfStorage().setCourseContentComplete(courseLanguage, true);
    if (CommonFunctionUtil::shared().getCurrentCourseLanguage() != courseLanguage)
        ChangeCourseLanguageUseCase(services_.repository).call(courseLanguage);
    fetchLessonDataFromLocalDb(
        courseLanguage, LessonListCategory::all,
        guard_.wrap([this, courseLanguage, order, listStep, done](std::optional<std::vector<LessonTableData>> rows) {
            if (!rows) {
                fail(done);
                return;
            }
            try {
                loadCourseCaches(courseLanguage, order, *rows);
            } catch (const std::exception& error) {
                logDeveloper(QStringLiteral("Exception accur in loading the course ") + QString::fromUtf8(error.what()));
                fail(done);
                return;
            }
            // When awaited, done is handed to publishReadyList and runs after the lesson list's
            // step; otherwise it runs right after the ready record.
            if (listStep == ListStep::awaited) {
                publishReadyList(std::move(*rows), true, done);
                return;
            }
            publishReadyList(std::move(*rows), true, {});
            finish(done);
        }));
}

// ---- Publishing.

void LessonListContentSync::publishReadyList(std::vector<LessonTableData> rows, bool reload, Done done)
{
    // The documents, records and query results of the sync or the load are gone by now.
    releaseFreedMemory();
    // The ready record is published before the hook runs, so the list is on screen while the
    // search text is cleared.
    publish(FetchDataFromServerState::readyRecord(std::move(rows)));
    if (!hooks_.onReadyList) {
        finish(done);
        return;
    }
    hooks_.onReadyList(reload, guard_.wrap([this, done] { finish(done); }));
}

bool LessonListContentSync::abandonDownload()
{
    // The action is taken out before it runs, so it runs only once and a second call returns
    // false.
    const std::function<void()> abandon = std::exchange(abandonDownload_, {});
    if (!abandon)
        return false;
    abandon();
    return true;
}

void LessonListContentSync::publish(FetchDataFromServerState record)
{
    fetchDataFromServerState.set(std::move(record));
}

void LessonListContentSync::fail(const Done& done)
{
    // The failure record is published before done, so the caller sees the failure when done runs.
    releaseFreedMemory();
    publish(FetchDataFromServerState::failureRecord());
    finish(done);
}

void LessonListContentSync::finish(const Done& done)
{
    // An empty done is allowed and skipped.
    if (done)
        done();
}

}  // namespace tavrinex
