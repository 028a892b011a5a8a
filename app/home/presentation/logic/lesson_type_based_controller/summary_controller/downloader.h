#pragma once

#include "platform/file_downloader.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavrinex {

// Fetches a file the learner asked for into their downloads folder, under a safe name that no
// file holds yet, over the plain downloader (no session headers). It reports only to standard
// output: the download goes on after the screen that started it has gone, since the
// FileDownloader lives as long as the application.
class Downloader {
public:
    // downloadsFolder gives the folder's path, which need not exist.
    explicit Downloader(FileDownloader& files, std::function<QString()> downloadsFolder = defaultDownloadsFolder);

    // Only http and https addresses are fetched. The body goes to a temporary file in the folder
    // that becomes fileName only when the whole body has arrived. Any failure prints
    // "❌ Download failed: ..." and leaves no file.
    void downloadFile(const QString& url, const QString& fileName);
    // The downloads folder; none when it is not a folder.
    std::optional<QString> getDownloadPath() const;

    static QString defaultDownloadsFolder();

private:
    FileDownloader& files_;
    std::function<QString()> downloadsFolder_;
};

}  // namespace tavrinex
