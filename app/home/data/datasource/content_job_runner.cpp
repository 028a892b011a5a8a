#include "home/data/datasource/content_job_runner.h"

#include "home/data/datasource/remote_datasource.h"
#include "platform/scheduler.h"

#include <thread>

namespace tavrinex {

ProgressPort::ProgressPort(Scheduler& scheduler, ProgressListener listener)
    : scheduler_(&scheduler), listener_(std::make_shared<const ProgressListener>(std::move(listener)))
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
                     content_job_detail::Finish finish)
        : scheduler_(scheduler),
          body_(std::move(body)),
          port_(std::make_unique<ProgressPort>(scheduler, std::move(progress))),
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

namespace content_job_detail {

void start(Scheduler& scheduler, Body body, ProgressListener progress, Finish finish)
{
    auto job = std::make_shared<ContentJobThread>(scheduler, std::move(body), std::move(progress), std::move(finish));
    try {
        // Never joined: the caller hears of the end through the completion, and by then the
        // thread has let go of everything but its own empty shell.
        std::thread([job] { (*job)(); }).detach();
    } catch (...) {
        scheduler.post([finish = job->takeFinish(), failure = std::current_exception()] { finish(failure); });
    }
}

}  // namespace content_job_detail
}  // namespace tavrinex
