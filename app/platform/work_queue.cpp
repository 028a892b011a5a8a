/*
 * One thread waits on the condition variable for jobs that submit appends. The destructor sets
 * stopping_, takes out the pending jobs and joins.
 */
#include "platform/work_queue.h"

#include <utility>

namespace tavrinex {

WorkQueue::WorkQueue() : thread_([this] { run(); }) {}

WorkQueue::~WorkQueue()
{
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs not yet started are moved out under the lock and destroyed unrun once the thread
        // has joined.
        dropped.swap(jobs_);
    }
    wakeUp_.notify_one();
    thread_.join();
}

void WorkQueue::submit(Job job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wakeUp_.notify_one();
}

void WorkQueue::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Once stopping_ is set, any jobs still queued are not run.
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The job runs outside the lock, so submit never waits for it.
        job();
    }
}

}  // namespace tavrinex
