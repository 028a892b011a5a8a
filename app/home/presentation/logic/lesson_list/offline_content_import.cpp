/*
 * Imports a course from a zip package the learner picks. The picked file is unmasked and saved as
 * the course archive, the old extracted documents are removed, contentSync_ extracts the archive,
 * and the package's documents are read. Only then is the stored course wiped and refilled with
 * lessons and configuration before the imported course is shown. Each step runs in the callback of
 * the step before, wrapped in guard_. Any failure publishes a failure record, or a zip error
 * record for an unreadable package file, and stops the chain. A cancelled or failed pick re-runs
 * the normal online-or-offline fetch instead.
 */
#include "home/presentation/logic/lesson_list/offline_content_import.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/content/content_file.h"
#include "core/util/content/package_mask.h"
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"
#include "home/presentation/logic/lesson_list/offline_package_documents.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace tavrinex {
namespace {

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    // A failure to open, or an error during readAll, throws with the file's own error string.
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(path + QStringLiteral(": ") + file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(path + QStringLiteral(": ") + file.errorString());
    return bytes;
}

// The package's bytes, unmasked, as the course's archive file; an archive already there is
// replaced only by a whole new one.
bool savePackageAsCourseArchive(const QString& packagePath, const QString& courseLanguage)
{
    try {
        logDeveloper(QStringLiteral("Original Zip file path is ") + packagePath);
        // The whole package is held in memory and unmasked with packageMaskByte before anything is
        // written.
        const QByteArray bytes = logicalOperatorEncrypt(readWholeFile(packagePath), packageMaskByte);
        const QString support = AppDirectories::applicationSupport();
        const QString folder = toFileSystemPath(courseArchiveFolder(support, courseLanguage));
        const QString archive = folder + courseArchiveFileName(courseLanguage);
        logDeveloper(QStringLiteral("Save zip file in this path ") + archive);
        if (!QDir(folder).exists()) {
            logDeveloper(QStringLiteral("Directory created now"));
            if (!QDir().mkpath(folder))
                throw AppError(QStringLiteral("Cannot create the folder ") + folder);
        }
        QSaveFile file(archive);
        // A failed open, a short write or a failed commit throws. The catch turns each such error,
        // like any other, into false.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw AppError(archive + QStringLiteral(": ") + file.errorString());
        logDeveloper(QStringLiteral("Decrypted ZIP file saved to: ") + archive);
        return true;
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Error saving ZIP file: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// Where the package's text files are read: the course's extraction folder, by the code
// upper-cased and trimmed.
QString contentFolder(const QString& courseLanguage)
{
    // The code is trimmed and upper-cased here but passed unchanged to the archive folder, so "
    // fr" and "FR" share one extraction folder.
    return courseExtractionFolder(AppDirectories::applicationSupport(), courseLanguage.trimmed().toUpper());
}

}  // namespace

OfflineContentImport::OfflineContentImport(LessonListContentSync& contentSync, FilePicker& filePicker)
    : contentSync_(contentSync), filePicker_(filePicker)
{
}

OfflineContentImport::~OfflineContentImport() { guard_.release(); }

void OfflineContentImport::syncDataOffline()
{
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    // With no course language nothing happens and no state is published.
    if (!courseLanguage)
        return;
    const QString code = *courseLanguage;
    // The reading state is shown before the picker opens and stays until a later step publishes
    // another.
    contentSync_.publish(FetchDataFromServerState::readingOfflineDataRecord());
    pickAndSaveZipFileChoosenFromFileManager(code, guard_.wrap([this, code](bool picked) {
        if (!picked) {
            applyDataSourceChoiceAgain();
            return;
        }
        // Old documents are removed before extraction, so none from an earlier package can be read
        // alongside the new ones.
        removeOfflinePackageDocuments(contentFolder(code));
        contentSync_.extractZipFile(code, guard_.wrap([this, code](bool extracted) {
            if (!extracted) {
                fail(QStringLiteral("Error in zip file extraction"));
                return;
            }
            readPackageDocuments(code);
        }));
    }));
}

void OfflineContentImport::pickAndSaveZipFileChoosenFromFileManager(const QString& courseLanguage,
                                                                    std::function<void(bool)> completion)
{
    filePicker_.pickFile(QStringLiteral("*.zip"), guard_.wrap([courseLanguage, completion](const QString& path) {
        if (path.isEmpty()) {
            logDeveloper(QStringLiteral("User cancel file picking"));
            completion(false);
            return;
        }
        completion(savePackageAsCourseArchive(path, courseLanguage));
    }));
}

// With the offline content source this opens the picker again.
void OfflineContentImport::applyDataSourceChoiceAgain()
{
    const auto logFailure = [] { logDeveloper(QStringLiteral("Error is picking and saving .zip file")); };
    const std::optional<QString> courseLanguage = CommonFunctionUtil::shared().getCurrentCourseLanguage();
    if (!courseLanguage) {
        logFailure();
        return;
    }
    contentSync_.fetchDataEitherOnlineOrOffline(*courseLanguage, guard_.wrap(logFailure));
}

// Everything is read before the wipe, so a package missing a file leaves the stored course whole.
void OfflineContentImport::readPackageDocuments(const QString& courseLanguage)
{
    const QString folder = contentFolder(courseLanguage);
    std::shared_ptr<OfflinePackageDocuments> documents;
    try {
        // Held in a shared_ptr so the nested callbacks share one object. The lessons are moved out
        // at the lesson save, while the configuration is still read from it afterwards.
        documents = std::make_shared<OfflinePackageDocuments>(readOfflinePackageDocuments(folder));
    } catch (const UnreadablePackageFile& error) {
        contentSync_.publish(FetchDataFromServerState::zipFileErrorRecord());
        logDeveloper(QStringLiteral("Error reading file: ") + error.message());
        return;
    } catch (const std::exception& error) {
        fail(QStringLiteral("Error in reading the offline package: ") + QString::fromUtf8(error.what()));
        return;
    }
    replaceStoredCourse(courseLanguage, std::move(documents));
}

// Unlike the online chain, the save progress values are not set back to 0 first.
void OfflineContentImport::replaceStoredCourse(const QString& courseLanguage,
                                               std::shared_ptr<OfflinePackageDocuments> documents)
{
    contentSync_.wipeOldData(courseLanguage, guard_.wrap([this, courseLanguage, documents](std::optional<bool> wiped) {
        // Both false and nullopt count as a failed wipe.
        if (wiped != true) {
            fail(QStringLiteral("Error occur in removing old data"));
            return;
        }
        contentSync_.saveLessonDataInLocalDb(
            courseLanguage, std::move(documents->lessons), guard_.wrap([this, courseLanguage, documents](bool saved) {
                if (!saved) {
                    fail(QStringLiteral("something went wrong with saving lesson data in "
                                        "callThisAfterConvertingLessonTextIntoJson"));
                    return;
                }
                contentSync_.saveOtherMasterDataInLocalDb(
                    courseLanguage, documents->configuration, guard_.wrap([this, courseLanguage](bool saved) {
                        if (!saved) {
                            fail(QStringLiteral("something went wrong with saving other Master data in "
                                                "callThisAfterConvertingOtherMasterTextIntoJson"));
                            return;
                        }
                        // The imported course is shown only after both saves succeed.
                        contentSync_.showImportedCourse(courseLanguage);
                    }));
            }));
    }));
}

// Logs the line and publishes the failure record, ending the import.
void OfflineContentImport::fail(const QString& logLine)
{
    logDeveloper(logLine);
    contentSync_.publish(FetchDataFromServerState::failureRecord());
}

}  // namespace tavrinex
