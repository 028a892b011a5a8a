#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace tavrinex {

// Shared between a scheduled task and its handle; the task checks it before running.
struct ScheduledTaskState {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
};

// Handle of a delayed task. Dropping the handle does not cancel the task.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::shared_ptr<ScheduledTaskState> state) : state_(std::move(state)) {}

    void cancel() const
    {
        if (state_)
            state_->cancelled = true;
    }
    // True while the task is waiting to run.
    bool isActive() const { return state_ && !state_->cancelled && !state_->finished; }

private:
    std::shared_ptr<ScheduledTaskState> state_;
};

// Every wait, delay and timer of the application goes through this seam, so tests can run on
// virtual time. Tasks always run on the UI thread.
class Scheduler {
public:
    using Task = std::function<void()>;

    virtual ~Scheduler() = default;

    virtual TimerHandle runAfter(std::chrono::milliseconds delay, Task task) = 0;
    // Runs once the UI has drawn its next frame.
    virtual TimerHandle runAfterNextFrame(Task task) = 0;
    // Safe from any thread; the task runs on the UI thread.
    virtual void post(Task task) = 0;

protected:
    // Runs a task unless it was cancelled; marks it finished either way.
    static void runUnlessCancelled(ScheduledTaskState& state, const Task& task)
    {
        if (state.finished.exchange(true) || state.cancelled)
            return;
        task();
    }
};

}  // namespace tavrinex
