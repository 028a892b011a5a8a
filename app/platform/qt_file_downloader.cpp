/*
 * Downloads one file per call into a QSaveFile, so the target file is replaced only by a whole
 * body. `download` opens the file and starts the GET request, then wraps the reply, the file and
 * the caller's listeners in a QtDownload. The reply's signals drive that object: readyRead streams
 * chunks into the file, downloadProgress reports a fraction, and finished picks the status, then
 * commits or discards the file and reports once. `cancel` only sets a flag and aborts; `outcome`
 * reads that flag when the reply finishes. A download whose file cannot be opened returns an
 * EndedDownload and reports failed through the scheduler.
 */
#include "platform/qt_file_downloader.h"

#include "platform/diagnostic_log.h"
#include "platform/scheduler.h"
#include "platform/transfer_watch.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace tavrinex {
namespace {

// The HTTP status that makes a failed reply end as notFound rather than failed.
constexpr int notFoundStatus = 404;

// One download: the reply, the temporary file it streams into and the caller's listeners.
class QtDownload final : public DownloadHandle {
public:
    QtDownload(Scheduler& scheduler, QNetworkReply* reply, std::unique_ptr<QSaveFile> file,
               FileDownloader::ProgressListener progress, FileDownloader::Completion completion)
        : reply_(reply),
          file_(std::move(file)),
          progress_(std::move(progress)),
          completion_(std::move(completion)),
          // An archive is large and its size the server's to choose: neither a whole time nor a
          // size bounds it, only steady progress (the extraction bounds what it unpacks to).
          watch_(scheduler, *reply, TransferBounds{std::nullopt, std::nullopt, true})
    {
    }

    void cancel() override
    {
        // Set before the abort, because the abort also finishes the reply with an error, and
        // `outcome` must report cancelled, not failed. The QPointer is null once the reply is
        // gone, so a late cancel does nothing.
        cancelled_ = true;
        if (reply_)
            reply_->abort();
    }

    void receive()
    {
        const QByteArray chunk = reply_->readAll();
        // Counted even after a write failure, so the progress rule sees every byte that arrived.
        watch_.onArrived(chunk.size());
        // After the first short write, later chunks are dropped. The abort then ends the reply,
        // and `outcome` reports failed because it checks writeFailed_ before the reply's error.
        if (!writeFailed_ && file_->write(chunk) != chunk.size()) {
            writeFailed_ = true;
            logDeveloper(QStringLiteral("The download cannot be written: ") + file_->errorString());
            reply_->abort();
        }
    }

    void reportProgress(qint64 received, qint64 total) const
    {
        // Qt gives a total of -1 when the server sends no length; no fraction is reported then.
        // For 512 of 2048 bytes the listener gets 0.25.
        if (total > 0 && progress_)
            progress_(double(received) / double(total));
    }

    void finish()
    {
        // Deferred, so the reply stays valid while `outcome` below reads its error, status and
        // last bytes.
        reply_->deleteLater();
        const DownloadStatus status = outcome();
        // Discards the temporary file, so a failed or cancelled download leaves the target as it
        // was.
        if (status != DownloadStatus::completed)
            file_->cancelWriting();
        if (status == DownloadStatus::completed && !file_->commit()) {
            logDeveloper(QStringLiteral("The download cannot be stored: ") + file_->errorString());
            report(DownloadStatus::failed);
            return;
        }
        report(status);
    }

private:
    DownloadStatus outcome()
    {
        // The order matters: a cancel or a write failure also aborts the reply. Checked first,
        // they win over the OperationCanceledError that the abort leaves.
        if (cancelled_)
            return DownloadStatus::cancelled;
        if (writeFailed_)
            return DownloadStatus::failed;
        if (!watch_.breach().isEmpty()) {
            logDeveloper(QStringLiteral("The download failed: ") + watch_.breach());
            return DownloadStatus::failed;
        }
        if (reply_->error() == QNetworkReply::NoError) {
            // Takes the bytes that arrived after the last readyRead before the file is committed;
            // a failure there still makes it failed.
            receive();
            return writeFailed_ ? DownloadStatus::failed : DownloadStatus::completed;
        }
        // Only 404 is told apart; every other HTTP error status ends as failed.
        if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == notFoundStatus)
            return DownloadStatus::notFound;
        // Neither the learner, a full disk nor the progress rule cancelled it: Qt did, when the
        // stall limit passed.
        if (reply_->error() == QNetworkReply::OperationCanceledError)
            logDeveloper(QStringLiteral("The download failed: the server sent nothing for too long"));
        else
            logDeveloper(QStringLiteral("The download failed: ") + reply_->errorString());
        return DownloadStatus::failed;
    }

    void report(DownloadStatus status)
    {
        // Emptying completion_ makes a second report a no-op, so the caller hears exactly one
        // status.
        if (auto completion = std::exchange(completion_, {}))
            completion(status);
    }

    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    FileDownloader::ProgressListener progress_;
    FileDownloader::Completion completion_;
    bool cancelled_ = false;
    bool writeFailed_ = false;
    TransferWatch watch_;
};

// A download that ended before it began; cancelling it changes nothing.
class EndedDownload final : public DownloadHandle {
public:
    void cancel() override {}
};

}  // namespace

QtFileDownloader::QtFileDownloader(Scheduler& scheduler, std::chrono::milliseconds stallLimit, Scheduler& boundsScheduler)
    : scheduler_(scheduler), boundsScheduler_(boundsScheduler), manager_(std::make_unique<QNetworkAccessManager>())
{
    // Qt aborts a reply that receives nothing for this many milliseconds.
    manager_->setTransferTimeout(static_cast<int>(stallLimit.count()));
}

QtFileDownloader::~QtFileDownloader() = default;

std::shared_ptr<DownloadHandle> QtFileDownloader::download(const DownloadTask& task, ProgressListener progress,
                                                           Completion completion)
{
    auto file = std::make_unique<QSaveFile>(QDir(task.folder).filePath(task.fileName));
    if (!QDir().mkpath(task.folder) || !file->open(QIODevice::WriteOnly)) {
        logDeveloper(QStringLiteral("The download cannot be written: ") + file->errorString());
        // Posted, not called, so the completion runs after `download` has returned its handle.
        scheduler_.post([completion = std::move(completion)] { completion(DownloadStatus::failed); });
        return std::make_shared<EndedDownload>();
    }
    QNetworkRequest request(task.address);
    // Redirects are followed unless they lower security, such as from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_->get(request);
    // Caps how much Qt buffers ahead of `receive`, which empties the buffer on each readyRead.
    reply->setReadBufferSize(kFileBodyReadAhead);
    auto download = std::make_shared<QtDownload>(boundsScheduler_, reply, std::move(file), std::move(progress), std::move(completion));
    // The reply's connections keep the download alive until it has finished; the reply goes
    // with the manager when the downloader is destroyed first.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [raw = download.get()] { raw->receive(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [raw = download.get()](qint64 received, qint64 total) { raw->reportProgress(received, total); });
    // The only strong reference besides the caller's handle. It keeps the object alive for the raw
    // pointers above until the reply, and with it these connections, is destroyed.
    QObject::connect(reply, &QNetworkReply::finished, reply, [download] { download->finish(); });
    return download;
}

}  // namespace tavrinex
