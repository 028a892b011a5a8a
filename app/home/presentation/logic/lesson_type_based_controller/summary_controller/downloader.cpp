/*
 * Starts a download of an http or https address into the downloads folder. The address is checked
 * first, then the folder must exist as a directory, then the name is made safe and unused, and
 * only then is the task handed to the FileDownloader. Each refusal, and each end other than
 * completed, is reported as one line on standard output; nothing is returned to the caller.
 */
#include "home/presentation/logic/lesson_type_based_controller/summary_controller/downloader.h"

#include "home/presentation/logic/lesson_type_based_controller/summary_controller/download_file_name.h"
#include "platform/app_directories.h"
#include "platform/diagnostic_log.h"

#include <QFileInfo>
#include <QUrl>

namespace tavrinex {
namespace {

void reportFailure(const QString& reason) { logStandardOutput(QStringLiteral("❌ Download failed: ") + reason); }

QString statusText(DownloadStatus status)
{
    switch (status) {
    case DownloadStatus::notFound:
        return QStringLiteral("the address was not found");
    case DownloadStatus::cancelled:
        return QStringLiteral("cancelled");
    case DownloadStatus::failed:
    case DownloadStatus::completed:
        // failed and completed share the generic text; completed does not come here from
        // downloadFile, whose callback filters it out.
        break;
    }
    return QStringLiteral("the file could not be fetched or stored");
}

}  // namespace

Downloader::Downloader(FileDownloader& files, std::function<QString()> downloadsFolder)
    : files_(files), downloadsFolder_(std::move(downloadsFolder))
{
}

QString Downloader::defaultDownloadsFolder() { return AppDirectories::downloadsLocation(); }

std::optional<QString> Downloader::getDownloadPath() const
{
    const QString folder = downloadsFolder_();
    // A path that names a plain file, or nothing that exists, gives no folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

void Downloader::downloadFile(const QString& url, const QString& fileName)
{
    const QUrl address(url);
    if (!address.isValid() || (address.scheme() != u"http" && address.scheme() != u"https")) {
        reportFailure(QStringLiteral("not an http or https address"));
        return;
    }
    const std::optional<QString> folder = getDownloadPath();
    if (!folder) {
        reportFailure(QStringLiteral("there is no downloads folder"));
        return;
    }
    // unusedFilePath refuses an empty result from safeFileName and any name that would resolve
    // outside the folder.
    const std::optional<QString> path = unusedFilePath(*folder, safeFileName(fileName));
    if (!path) {
        reportFailure(QStringLiteral("the file name is not usable"));
        return;
    }
    const QFileInfo target(*path);
    // The chosen path is split back into its folder and file name for the task. No progress
    // callback is given, and the completion callback only reports failures.
    files_.download(DownloadTask{address, target.absolutePath(), target.fileName()}, {},
                    [](DownloadStatus status) {
                        if (status != DownloadStatus::completed)
                            reportFailure(statusText(status));
                    });
}

}  // namespace tavrinex
