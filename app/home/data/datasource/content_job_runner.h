#pragma once

#include "platform/outcome.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

class HomeRemoteDatasource;
class Scheduler;

// Hears a job's progress on the UI thread: one fraction of the work done per message, in the
// order sent.
using ProgressListener = std::function<void(double fraction)>;

// The sending end of a job's progress messages, used on the job's thread.
class ProgressPort {
public:
    // An empty listener drops every message.
    ProgressPort(Scheduler& scheduler, ProgressListener listener);

    void send(double fraction) const;

private:
    friend class ContentJobThread;

    Scheduler* scheduler_;
    std::shared_ptr<const ProgressListener> listener_;
};

// A content job: runs on its own thread with that thread's database object and reports progress
// on the port. What it throws reaches the caller.
template <typename Result>
using ContentJob = std::function<Result(HomeRemoteDatasource& database, const ProgressPort& progress)>;

namespace content_job_detail {

using Body = std::function<void(HomeRemoteDatasource& database, const ProgressPort& progress)>;
using Finish = std::function<void(std::exception_ptr failure)>;

void start(Scheduler& scheduler, Body body, ProgressListener progress, Finish finish);

}  // namespace content_job_detail

// Starts the job on a new thread and returns at once. The job owns what it captured (copy the
// arguments in; share nothing with the UI thread). Its database object opens its own connection
// at the first statement and is closed when the job returns or throws. Then the completion runs
// once on the UI thread with the job's result, or with what it threw, or with the failure to
// start the thread. Progress messages arrive before the completion; the listener and the
// completion are dropped on the UI thread. The scheduler must outlive the job.
template <typename Result>
void runContentJob(Scheduler& scheduler, ContentJob<Result> job, ProgressListener progress,
                   std::function<void(Outcome<Result>)> completion)
{
    auto result = std::make_shared<std::optional<Result>>();
    content_job_detail::start(
        scheduler,
        [job = std::move(job), result](HomeRemoteDatasource& database, const ProgressPort& port) {
            *result = job(database, port);
        },
        std::move(progress),
        [result, completion = std::move(completion)](std::exception_ptr failure) {
            completion(failure ? Outcome<Result>::failure(failure) : Outcome<Result>(std::move(**result)));
        });
}

}  // namespace tavrinex
