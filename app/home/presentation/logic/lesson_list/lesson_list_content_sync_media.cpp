// The course's audio archive: its address, its download and its extraction.
#include "home/presentation/logic/lesson_list/lesson_list_content_sync.h"

#include "core/util/content/content_file.h"
#include "core/util/http/server_settings.h"
#include "home/domain/usecase/content_call_usecases.h"
#include "home/domain/usecase/content_sync_usecases.h"
#include "home/presentation/logic/lesson_list/spoken_progress.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"

namespace tavrinex {
namespace {

const QString downloadErrorText = QStringLiteral("Exception occurred while downloading media from server: ");

}  // namespace

// Asks the server for the course's audio archive address. If a fetch of that address is already
// under way, the completion gets an empty string at once and no second request is made. The
// fetching-media-address record is published before the use case is called.
void LessonListContentSync::downloadMediaContent(const QString& courseLanguage, std::function<void(QString)> completion)
{
    if (isBusy(&FetchDataFromServerState::fetchingMediaUrl,
               QStringLiteral("downloadMediaContent already busy in fetching data"))) {
        completion(QString());
        return;
    }
    publish(FetchDataFromServerState::fetchingMediaUrlRecord());
    DownloadMediaContentUsecase(services_.repository).call(courseLanguage, guard_.wrap(completion));
}

// Downloads the archive from the given address into the course's archive folder under its archive
// file name. Progress is spoken with forWorker false, so the speech language is left as it is. The
// completion is false on a busy step, on an address that is not secure, or on any download status
// other than completed.
void LessonListContentSync::downloadZipFile(const QString& address, const QString& courseLanguage,
                                            std::function<void(bool)> completion)
{
    if (isBusy(&FetchDataFromServerState::downloadingMedia,
               QStringLiteral("downloadMediaContent already busy in fetching data"))) {
        completion(false);
        return;
    }
    publish(FetchDataFromServerState::downloadingMediaRecord());
    const QUrl archiveAddress(address);
    // The archive comes from wherever the server's answer points; only over a connection
    // that is as safe as the server's own.
    if (!isSecureOrLoopbackAddress(archiveAddress)) {
        logDeveloper(downloadErrorText + QStringLiteral("the archive address is not an HTTPS address"));
        completion(false);
        return;
    }
    // Built from the same folder and file-name helpers that extractZipFile uses to find the
    // archive, so the two must stay in agreement.
    const QString support = AppDirectories::applicationSupport();
    const DownloadTask task{archiveAddress, toFileSystemPath(courseArchiveFolder(support, courseLanguage)),
                            courseArchiveFileName(courseLanguage)};
    auto progress = startSpokenProgress(downloadMediaProgress, false);
    auto download = services_.downloader.download(
        task, guard_.wrap([progress](double fraction) { progress->onProgress(fraction); }),
        guard_.wrap([this, progress, completion](DownloadStatus status) {
            // Cleared on every outcome, so a later abandon cannot cancel a download that has
            // already ended.
            abandonDownload_ = {};
            progress->close();
            if (status == DownloadStatus::completed)
                logDeveloper(QStringLiteral("Zip File Downloaded"));
            // A cancelled download also reaches this line and reports false, with nothing logged.
            completion(status == DownloadStatus::completed);
        }));
    // The handle is kept in downloads_ and also captured by the abandon hook below.
    downloads_.push_back(download);
    // Cancelled, it ends as a failed download does.
    abandonDownload_ = [download] { download->cancel(); };
}

// Extracts the archive that downloadZipFile wrote, from the archive folder into the course's
// extraction folder. If an extraction is already running, the completion gets false and nothing
// starts.
void LessonListContentSync::extractZipFile(const QString& courseLanguage, std::function<void(bool)> completion)
{
    if (isBusy(&FetchDataFromServerState::extractingMedia,
               QStringLiteral("extractZipFile already busy in fetching data"))) {
        completion(false);
        return;
    }
    publish(FetchDataFromServerState::extractingMediaRecord());
    const QString support = AppDirectories::applicationSupport();
    const QString archive = courseArchiveFolder(support, courseLanguage) + courseArchiveFileName(courseLanguage);
    ExtractMediaUsecase(services_.repository)
        .call(toFileSystemPath(courseExtractionFolder(support, courseLanguage)), toFileSystemPath(archive),
              guard_.wrap([completion](const Outcome<bool>& extracted) {
                  if (extracted.hasValue()) {
                      // A value of false from the use case passes through unchanged and is not
                      // logged.
                      completion(extracted.value());
                      return;
                  }
                  logDeveloper(QStringLiteral("Exception accur in extracting zip file ") + errorText(extracted.error()));
                  completion(false);
              }));
}

}  // namespace tavrinex
