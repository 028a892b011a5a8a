#pragma once

#include "home/data/datasource/content_job_runner.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "home/domain/entity/other_master_model_base_entity.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>

namespace tavrinex {

class Scheduler;

// The content sync's long operations, each on a background thread of its own with its own
// database connection, so the interface stays live. Start them on the UI thread; each hands its
// completion exactly one result there, after its progress messages. Holds no state: make one
// per call.
class RemoteIsolateDatasource {
public:
    using Completion = std::function<void(Outcome<bool>)>;

    explicit RemoteIsolateDatasource(Scheduler& scheduler) : scheduler_(scheduler) {}

    // Deletes the course language's downloaded content (not the user and progress tables):
    // true after a complete wipe, false when a deletion failed.
    void wipeAllDataFromLocalDatabase(const QString& courseLanguage, ProgressListener progress, Completion completion);

    // Stores the downloaded lessons and the language's reinforcement lists: true once done, also
    // for a document without lessons; the save's failure reaches the completion. The lessons
    // move to the worker: a large course is never held twice.
    void saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity entity,
                                 ProgressListener progress, Completion completion);

    // Stores the downloaded configuration: true once done; the save's failure reaches the
    // completion.
    void saveOtherMasterDataInLocalDb(const QString& courseLanguage, const OtherMasterModelBaseEntity& entity,
                                      ProgressListener progress, Completion completion);

    // Extracts the course's audio archive into the folder: true once extracted, false (logged)
    // when the archive cannot be read or extracted whole.
    void extractMediaContent(const QString& extractionFolder, const QString& archivePath, Completion completion);

private:
    Scheduler& scheduler_;
};

}  // namespace tavrinex
