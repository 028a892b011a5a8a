#pragma once

#include "platform/file_downloader.h"
#include "platform/qt_scheduler.h"
#include "platform/stalled_transfer_limit.h"

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace tavrinex {

class Scheduler;

// Downloads over Qt Network on the UI thread, certificates verified, redirects followed only
// when they are no less safe. The body is streamed into a temporary file beside the target,
// which replaces the target only when the whole body has arrived. A status 404 ends as
// notFound; any other failure, a full disk, a server that sends nothing for the stall limit and
// one whose download brings less than the progress rule asks included, as failed. Downloads still running when it is destroyed are dropped without a
// status.
class QtFileDownloader final : public FileDownloader {
public:
    // Reports a download that cannot start through the scheduler, so a completion never runs
    // inside `download`. The progress rule is kept on the network's time, real time, unless a
    // test hands in a scheduler of its own.
    explicit QtFileDownloader(Scheduler& scheduler, std::chrono::milliseconds stallLimit = kStalledTransferLimit,
                              Scheduler& boundsScheduler = sharedQtScheduler());
    ~QtFileDownloader() override;

    std::shared_ptr<DownloadHandle> download(const DownloadTask& task, ProgressListener progress,
                                             Completion completion) override;

private:
    Scheduler& scheduler_;
    Scheduler& boundsScheduler_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace tavrinex
