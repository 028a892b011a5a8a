/*
 * Each download call records its task and keeps only its progress listener and completion,
 * replacing those of any earlier download. It returns a handle whose cancel ends the newest
 * download as cancelled. The test drives the download with sendProgress and finish.
 */
#pragma once

#include "platform/file_downloader.h"

#include <memory>
#include <utility>
#include <vector>

namespace tavrinex::testing {

// Downloads nothing: records each task; the test sends its progress and ends it.
class FakeFileDownloader final : public FileDownloader {
public:
    std::shared_ptr<DownloadHandle> download(const DownloadTask& task, ProgressListener progress,
                                             Completion completion) override
    {
        tasks_.push_back(task);
        progress_ = std::move(progress);
        completion_ = std::move(completion);
        return std::make_shared<Handle>(*this);
    }

    void sendProgress(double fraction) const
    {
        if (progress_)
            progress_(fraction);
    }
    // Ends the newest download with this status.
    void finish(DownloadStatus status)
    {
        progress_ = {};
        // The completion is taken out before it runs, so a second finish, or a cancel after
        // finish, does nothing. A completion that starts a new download keeps that download
        // running.
        if (auto completion = std::exchange(completion_, {}))
            completion(status);
    }

    const std::vector<DownloadTask>& tasks() const { return tasks_; }
    bool isRunning() const { return bool(completion_); }

private:
    class Handle final : public DownloadHandle {
    public:
        explicit Handle(FakeFileDownloader& downloader) : downloader_(downloader) {}
        void cancel() override { downloader_.finish(DownloadStatus::cancelled); }

    private:
        FakeFileDownloader& downloader_;
    };

    std::vector<DownloadTask> tasks_;
    ProgressListener progress_;
    Completion completion_;
};

}  // namespace tavrinex::testing
