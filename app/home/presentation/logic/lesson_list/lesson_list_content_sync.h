#pragma once

#include "core/database/tables/lesson_table.h"
#include "core/util/enums/enumerations.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/domain/entity/other_master_model_base_entity.h"
#include "home/presentation/logic/lesson_list/content_sync_settings.h"
#include "home/presentation/view_state/fetch_data_from_server_state.h"
#include "platform/file_downloader.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

class DioHandler;
class HomeRepositoryBase;
class SpokenProgress;
class TextToSpeech;

// The lesson list's content pipeline: decides whether a course comes from the local database,
// the server or an offline package, runs the online chain (lessons, configuration, wipe, saves, archive address,
// download, extraction), loads the course into the session state and publishes every stage as
// a FetchDataFromServerState. Long stages speak their progress every 3 s. Lives on the UI
// thread; nothing it started runs after it is destroyed.
class LessonListContentSync {
public:
    struct Services {
        HomeRepositoryBase& repository;
        Scheduler& scheduler;
        // The lesson list's speech engine; the progress announcements speak through it.
        TextToSpeech& speechEngine;
        FileDownloader& downloader;
        // Shows the no-internet dialog of a lesson fetch without a connection.
        DioHandler& dioHandler;
    };

    // What the lesson list does when its list is ready.
    struct Hooks {
        // Empty the search field's text and run onNavigatingToSubLesson(reload); `done` once it
        // has ended. `reload` is false when the course was already stored, true after a sync.
        std::function<void(bool reload, std::function<void()> done)> onReadyList;
        // Start the offline import (content source "offline").
        std::function<void()> syncDataOffline;
        // A course change whose course did not arrive: tell the learner, then `told`, after
        // which the stored course is shown again.
        std::function<void(std::function<void()> told)> onCourseChangeFailed;
        // A course whose refresh did not end could not be fetched again: tell the learner the
        // stored course is shown and nothing is lost, then `told`, after which it is shown.
        std::function<void(std::function<void()> told)> onStoredCourseKept;
    };

    using Done = std::function<void()>;

    LessonListContentSync(Services services, Hooks hooks, ContentSyncSettings settings = ContentSyncSettings::build());
    ~LessonListContentSync();

    LessonListContentSync(const LessonListContentSync&) = delete;
    LessonListContentSync& operator=(const LessonListContentSync&) = delete;

    Observable<FetchDataFromServerState> fetchDataFromServerState;
    Observable<double> saveLessonProgress{0.0};
    Observable<double> saveOtherMasterProgress{0.0};
    Observable<double> wipeDataProgress{0.0};
    Observable<double> downloadMediaProgress{0.0};

    // The data-source choice: the course as stored when the database holds its lessons and no
    // download or import of it was left unfinished, else the content source. A course stored
    // whole whose refresh ended with only its recordings still to come is fetched again, and
    // shown as stored (the learner told nothing is lost, onStoredCourseKept) when it cannot be fetched. `done` runs
    // after the local path, or once the online chain has started.
    void selectModeForDownloadingLessonData(const QString& courseLanguage, Done done = {});
    // The learner chose this course in place of the stored one. A course stored whole becomes
    // the stored course at once; one to download stays a candidate until all of it has arrived
    // and is stored then, so the course in use stays until the new one is whole. When it does
    // not arrive, the learner is told (onCourseChangeFailed) and the stored course is shown
    // again. `done` once either course is shown (or has failed).
    void changeCourseLanguage(const QString& courseLanguage, Done done = {});
    // Applies the content source setting; `done` when that path has ended. Online, a course
    // stored usable that cannot be fetched or replaced stays: the learner is told nothing is
    // lost (onStoredCourseKept) and its list comes back, as at the next start.
    void fetchDataEitherOnlineOrOffline(const QString& courseLanguage, Done done = {});
    // The online chain; `done` when it has ended, ready or failed.
    void syncDataOnlineFromServer(const QString& courseLanguage, Done done = {});

    // The chain's steps. Each refuses to start while its own flag is set in the current record
    // (logged), answering with its refusal result: none, false or the empty text.
    void fetchLessonListFromServer(const QString& courseLanguage,
                                   std::function<void(std::optional<LessonModelBaseEntity>)> completion);
    // Wipes the course language's content: true, false, or none when refused. From here until
    // the course has arrived whole it counts as incomplete.
    void wipeOldData(const QString& courseLanguage, std::function<void(std::optional<bool>)> completion);
    void saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity lessons,
                                 std::function<void(bool)> completion);
    void fetchOtherMasterDataFromServer(const QString& courseLanguage,
                                        std::function<void(std::optional<OtherMasterModelBaseEntity>)> completion);
    void saveOtherMasterDataInLocalDb(const QString& courseLanguage, const OtherMasterModelBaseEntity& configuration,
                                      std::function<void(bool)> completion);
    // The course's lessons (none when there are none); rows found also become
    // Constants::listOfLessonTableData.
    void fetchLessonDataFromLocalDb(const QString& courseLanguage, LessonListCategory category,
                                    std::function<void(std::optional<std::vector<LessonTableData>>)> completion);

    // The archive: its address (the empty text on failure), its download into the course's
    // archive file, its extraction into the course's content folder.
    void downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion);
    void downloadZipFile(const QString& address, const QString& courseLanguage, std::function<void(bool)> completion);
    void extractZipFile(const QString& courseLanguage, std::function<void(bool)> completion);

    // After an offline package's saves: the course's lessons read from the database, the course
    // caches and the ready list (reload true); `done` once the list is out, without waiting for
    // the lesson list's own step. A course without lessons ends with the failure record.
    void showImportedCourse(const QString& courseLanguage, Done done = {});

    // The learner leaves the download under way (the lessons document or the archive): it ends
    // as its failure does. False when no download is under way.
    bool abandonDownload();

    // Publishes a stage of a step outside this pipeline (the offline import's).
    void publish(FetchDataFromServerState record);

    // Keeps the help lesson's sub-lessons ready for F8 (Constants::listOfAllSublessonOfHelpLesson):
    // those of the last help lesson type of Constants::listOfLessonType in the stored course;
    // without either the list stays as it was. Throws AppError when the database cannot be read.
    void fetchSublessonOfHelpLesson();

private:
    // The order of the course caches: the local path loads the reinforcement lists after the
    // help lesson, a sync after the dubious keys; a sync without the archive skips the
    // expected-input types.
    enum class CacheOrder { localPath, sync, syncWithoutMedia };
    // Handed on to the save once the old content is wiped, not copied.
    using Lessons = std::shared_ptr<LessonModelBaseEntity>;
    using Configuration = std::shared_ptr<const OtherMasterModelBaseEntity>;
    using Failed = std::function<void()>;

    void fail(const Done& done);
    void finish(const Done& done);

    // What a lesson fetch without a connection does: ask the learner (the no-internet dialog),
    // or answer none at once, when the stored course is kept instead.
    enum class WithoutConnection { askTheLearner, keepStoredCourse };
    void fetchLessons(const QString& courseLanguage, WithoutConnection withoutConnection,
                      std::function<void(std::optional<LessonModelBaseEntity>)> completion);
    // The stored course's caches and its ready list (reload false), without awaiting the list's
    // own step.
    void showStoredCourse(const QString& courseLanguage, std::vector<LessonTableData> rows);
    void refreshOrKeepStoredCourse(const QString& courseLanguage);
    // What a failed chain does: while the course is stored usable, the learner is told nothing
    // is lost and its list is shown again, then `done`; otherwise the failure record.
    Failed keepStoredCourseOrFail(const QString& courseLanguage, Done done);

    // The online chain, step by step. Until both documents have arrived nothing stored is
    // touched. `failed` runs instead of `done` when a step fails.
    void fetchAndReplace(const QString& courseLanguage, WithoutConnection withoutConnection, Failed failed, Done done);
    void replaceStoredCourse(const QString& courseLanguage, Lessons lessons, Configuration configuration, Failed failed,
                             Done done);
    void saveConfiguration(const QString& courseLanguage, Configuration configuration, bool recordingsKept,
                           Failed failed, Done done);
    void afterSaves(const QString& courseLanguage, Failed failed, Done done);
    void fetchMedia(const QString& courseLanguage, Failed failed, Done done);
    enum class ListStep { awaited, notAwaited };
    // Every part of the course is stored: it is marked whole and becomes the stored course;
    // then its lessons, caches and the ready list.
    void showArrivedCourse(const QString& courseLanguage, CacheOrder order, ListStep listStep, Done done);
    // The lessons are stored, but a download or import of them never finished.
    static bool isLeftIncomplete(const QString& courseLanguage);
    // Whatever lessons are stored can be used: whole, or with only the recordings of a refresh
    // still to come.
    static bool isUsableAsStored(const QString& courseLanguage);
    // The lessons are stored and nothing of them is missing.
    bool isStoredWhole(const QString& courseLanguage);
    // The lessons are stored, and nothing is missing but, at most, the recordings of a refresh.
    bool isStoredUsable(const QString& courseLanguage);
    bool hasStoredLessons(const QString& courseLanguage);

    // The course caches of Constants in the order given, then the lesson id list of the rows.
    void loadCourseCaches(const QString& courseLanguage, CacheOrder order, const std::vector<LessonTableData>& rows);
    // The ready record, then the lesson list's own step; `done` after that step only when
    // the caller waits for it.
    void publishReadyList(std::vector<LessonTableData> rows, bool reload, Done done);

    // The busy guard of a step: true (logged) when the current record has the step's flag.
    bool isBusy(bool (FetchDataFromServerState::*flag)() const, const QString& busyText) const;
    // A spoken progress run of a step, released with this object; the step closes it.
    std::shared_ptr<SpokenProgress> startSpokenProgress(Observable<double>& value, bool forWorker);
    void retryOrCloseAfterNoConnection(const QString& courseLanguage,
                                       std::function<void(std::optional<LessonModelBaseEntity>)> completion);

    Services services_;
    Hooks hooks_;
    ContentSyncSettings settings_;
    std::vector<std::weak_ptr<SpokenProgress>> spokenRuns_;
    // Every download started, so that none outlives this object.
    std::vector<std::shared_ptr<DownloadHandle>> downloads_;
    // Ends the download under way as its failure; empty while none is.
    std::function<void()> abandonDownload_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
