#pragma once

#include "platform/outcome.h"
#include "platform/stop_request.h"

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

// A job's line to the UI thread, used on the job's thread: the progress messages it sends, and
// the request to stop it comes the other way.
class ProgressPort {
public:
    // An empty listener drops every message. Without a stop request the job is never asked to stop.
    ProgressPort(Scheduler& scheduler, ProgressListener listener, std::shared_ptr<const StopRequest> stop = {});

    void send(double fraction) const;
    // Long steps look at it between their pieces (StopRequest::throwIfAsked).
    const StopRequest& stopRequest() const { return stop_ ? *stop_ : StopRequest::never(); }

private:
    friend class ContentJobThread;

    Scheduler* scheduler_;
    std::shared_ptr<const ProgressListener> listener_;
    std::shared_ptr<const StopRequest> stop_;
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

// Asks every running content job to stop and waits for their threads to end; their completions
// are dropped with the scheduler. The program's end calls it before its scheduler and statics go,
// and so does each test's end. UI thread only.
void stopContentJobs();

// Starts the job on a new thread and returns at once; stopContentJobs asks it to stop. The job owns what it captured (copy the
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
