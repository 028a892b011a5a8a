#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavrinex {

// One background thread that runs jobs in the order given. Jobs report back to the UI thread
// through Scheduler::post. Destroying the queue drops the jobs not yet started and waits for the
// running one.
class WorkQueue {
public:
    using Job = std::function<void()>;

    WorkQueue();
    ~WorkQueue();

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void submit(Job job);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tavrinex
