/*
 * Runs the content sync's wipe, saves and media extraction as jobs handed to runContentJob on
 * scheduler_, together with the caller's progress listener and completion. The runner gives each
 * job body a database and a progress port, and the body's bool becomes the result. Saves go
 * through runSave, which turns a body that returns normally into true and leaves any thrown
 * failure to the runner. The wipe passes on wipeCourseLanguage's own verdict. Extraction catches
 * std::exception itself and turns it into false.
 */
#include "home/data/datasource/remote_isolate_datasource.h"

#include "core/util/content/archive_byte_limit.h"
#include "core/util/content/archive_library.h"
#include "home/data/datasource/configuration_content_save.h"
#include "home/data/datasource/content_wipe.h"
#include "home/data/datasource/lesson_content_save.h"
#include "platform/diagnostic_log.h"

#include <exception>

namespace tavrinex {
namespace {

// Logs both paths, then extracts with archiveByteLimit() as the limit. Any std::exception is
// logged and becomes false, so the completion gets a plain false rather than a failure.
bool extractMediaArchive(const QString& extractionFolder, const QString& archivePath)
{
    logDeveloper(QStringLiteral("\nzipFilePath - ") + archivePath);
    logDeveloper(QStringLiteral("\nextractedDataPath - ") + extractionFolder);
    logDeveloper(QStringLiteral("\nisPasswordApplicable - false"));
    try {
        extractArchive(archivePath, extractionFolder, archiveByteLimit());
        return true;
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        logDeveloper(text);
        logDeveloper(QStringLiteral("Exception accur in extracting media ") + text);
        return false;
    }
}

// A save yields true once its body has run, whatever the body returns; its failure is thrown.
template <typename Save, typename Document>
void runSave(Scheduler& scheduler, Save save, const QString& courseLanguage, Document document,
             ProgressListener progress, RemoteIsolateDatasource::Completion completion)
{
    // The lambda holds its own copies of save, courseLanguage and document. The document is moved
    // in, so it lives only inside the job from here on.
    runContentJob<bool>(
        scheduler,
        [save, courseLanguage, document = std::move(document)](HomeRemoteDatasource& database,
                                                               const ProgressPort& port) {
            // Whatever save returns is discarded: true means only that the body ran without
            // throwing.
            save(database, port, courseLanguage, document);
            return true;
        },
        std::move(progress), std::move(completion));
}

}  // namespace

void RemoteIsolateDatasource::wipeAllDataFromLocalDatabase(const QString& courseLanguage, ProgressListener progress,
                                                           Completion completion)
{
    runContentJob<bool>(
        scheduler_,
        [courseLanguage](HomeRemoteDatasource& database, const ProgressPort& port) {
            // The result is passed on as it is, so false from a failed deletion reaches the
            // completion unchanged.
            return wipeCourseLanguage(database, port, courseLanguage);
        },
        std::move(progress), std::move(completion));
}

void RemoteIsolateDatasource::saveLessonDataInLocalDb(const QString& courseLanguage, LessonModelBaseEntity entity,
                                                      ProgressListener progress, Completion completion)
{
    // The entity is moved twice, into runSave's parameter and then into the job lambda, so no copy
    // of the lessons is made.
    runSave(scheduler_, saveLessonContent, courseLanguage, std::move(entity), std::move(progress),
            std::move(completion));
}

void RemoteIsolateDatasource::saveOtherMasterDataInLocalDb(const QString& courseLanguage,
                                                           const OtherMasterModelBaseEntity& entity,
                                                           ProgressListener progress, Completion completion)
{
    // The entity arrives by const reference, so it is copied once into runSave's parameter and
    // then moved into the job.
    runSave(scheduler_, saveConfigurationContent, courseLanguage, entity, std::move(progress),
            std::move(completion));
}

void RemoteIsolateDatasource::extractMediaContent(const QString& extractionFolder, const QString& archivePath,
                                                  Completion completion)
{
    // Extraction needs neither the database nor the port, and it passes an empty progress
    // listener, so only the completion hears back.
    runContentJob<bool>(
        scheduler_,
        [extractionFolder, archivePath](HomeRemoteDatasource&, const ProgressPort&) {
            return extractMediaArchive(extractionFolder, archivePath);
        },
        {}, std::move(completion));
}

}  // namespace tavrinex
