#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace tavrinex {

// One file to fetch: the address, and where the file goes (the folder is created when missing).
struct DownloadTask {
    QUrl address;
    QString folder;
    QString fileName;
};

// How a download ended.
enum class DownloadStatus { completed, notFound, failed, cancelled };

// A running download; cancelling ends it as cancelled. Dropping the handle does not cancel.
class DownloadHandle {
public:
    virtual ~DownloadHandle() = default;
    virtual void cancel() = 0;
};

// Downloads one file at a time per call. Progress fractions (0 to 1, only when the size is
// known) and then one final status arrive on the UI thread. The file appears whole at its place
// only when the download completes; otherwise a file already there is left as it was.
class FileDownloader {
public:
    using ProgressListener = std::function<void(double fraction)>;
    using Completion = std::function<void(DownloadStatus status)>;

    virtual ~FileDownloader() = default;

    virtual std::shared_ptr<DownloadHandle> download(const DownloadTask& task, ProgressListener progress,
                                                     Completion completion) = 0;
};

}  // namespace tavrinex
