#include "home/data/datasource/content_job_runner.h"

#include "home/data/datasource/remote_datasource.h"
#include "platform/scheduler.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace tavrinex {

ProgressPort::ProgressPort(Scheduler& scheduler, ProgressListener listener, std::shared_ptr<const StopRequest> stop)
    : scheduler_(&scheduler),
      listener_(std::make_shared<const ProgressListener>(std::move(listener))),
      stop_(std::move(stop))
{
}

void ProgressPort::send(double fraction) const
{
    if (*listener_)
        scheduler_->post([listener = listener_, fraction] { (*listener)(fraction); });
}

// The thread of one job. Everything the UI thread handed over is either the job's own copy,
// dropped on the job's thread, or travels back inside the last task posted, so the caller's
// callbacks are dropped on the UI thread.
class ContentJobThread {
public:
    ContentJobThread(Scheduler& scheduler, content_job_detail::Body body, ProgressListener progress,
                     content_job_detail::Finish finish, std::shared_ptr<const StopRequest> stop)
        : scheduler_(scheduler),
          body_(std::move(body)),
          port_(std::make_unique<ProgressPort>(scheduler, std::move(progress), std::move(stop))),
          finish_(std::move(finish))
    {
    }

    void operator()()
    {
        std::exception_ptr failure;
        try {
            body_(HomeRemoteDatasource::instance(), *port_);
        } catch (...) {
            failure = std::current_exception();
        }
        HomeRemoteDatasource::instance().close();
        body_ = nullptr;
        std::shared_ptr<const ProgressListener> listener = std::move(port_->listener_);
        port_.reset();
        scheduler_.post([finish = std::move(finish_), listener = std::move(listener), failure] { finish(failure); });
    }

    content_job_detail::Finish takeFinish() { return std::move(finish_); }

private:
    Scheduler& scheduler_;
    content_job_detail::Body body_;
    std::unique_ptr<ProgressPort> port_;
    content_job_detail::Finish finish_;
};

namespace {

// The jobs' threads, each joined once it has ended (at the next start) or at stopContentJobs:
// none outlives the program's end, where what it reads may already be gone.
class JobThreads {
public:
    void start(std::shared_ptr<ContentJobThread> job, std::shared_ptr<StopRequest> stop)
    {
        joinEnded();
        running_.reserve(running_.size() + 1);
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([job = std::move(job), ended] {
            (*job)();
            ended->store(true);
        });
        running_.push_back({std::move(thread), std::move(stop), std::move(ended)});
    }

    void stopAll()
    {
        for (Running& job : running_)
            job.stop->ask();
        for (Running& job : running_)
            job.thread.join();
        running_.clear();
    }

private:
    struct Running {
        std::thread thread;
        std::shared_ptr<StopRequest> stop;
        std::shared_ptr<std::atomic<bool>> ended;
    };

    void joinEnded()
    {
        std::erase_if(running_, [](Running& job) {
            if (!job.ended->load())
                return false;
            job.thread.join();
            return true;
        });
    }

    std::vector<Running> running_;
};

// Used on the UI thread only; never destroyed, so a job started during the statics' teardown
// still finds it.
JobThreads& jobThreads()
{
    static auto* threads = new JobThreads;
    return *threads;
}

}  // namespace

namespace content_job_detail {

void start(Scheduler& scheduler, Body body, ProgressListener progress, Finish finish)
{
    auto stop = std::make_shared<StopRequest>();
    auto job = std::make_shared<ContentJobThread>(scheduler, std::move(body), std::move(progress), std::move(finish), stop);
    try {
        jobThreads().start(job, std::move(stop));
    } catch (...) {
        scheduler.post([finish = job->takeFinish(), failure = std::current_exception()] { finish(failure); });
    }
}

}  // namespace content_job_detail

void stopContentJobs()
{
    jobThreads().stopAll();
}

}  // namespace tavrinex
