/*
 * Runs tasks on virtual time, from one ordered map keyed by due time and then by scheduling
 * sequence. Each of the three scheduling calls ends in schedule, and only advance runs anything. A
 * cancelled task stays in the map until it falls due.
 */
#include "support/virtual_scheduler.h"

#include <algorithm>

namespace tavrinex::testing {

TimerHandle VirtualScheduler::runAfter(std::chrono::milliseconds delay, Task task)
{
    std::lock_guard lock(mutex_);
    // Negative delays count as zero, so a task is never due before the current virtual time.
    return schedule(now_ + std::max<std::int64_t>(0, delay.count()), std::move(task));
}

TimerHandle VirtualScheduler::runAfterNextFrame(Task task) { return runAfter(std::chrono::milliseconds(0), std::move(task)); }

void VirtualScheduler::post(Task task) { runAfter(std::chrono::milliseconds(0), std::move(task)); }

TimerHandle VirtualScheduler::schedule(std::int64_t due, Task task)
{
    auto state = std::make_shared<ScheduledTaskState>();
    // The sequence breaks ties between equal due times, so such tasks run in the order they were
    // scheduled.
    queue_.emplace(Key{due, nextSequence_++}, Entry{state, std::move(task)});
    return TimerHandle(state);
}

std::int64_t VirtualScheduler::now() const
{
    std::lock_guard lock(mutex_);
    return now_;
}

void VirtualScheduler::advance(std::int64_t milliseconds)
{
    std::unique_lock lock(mutex_);
    const std::int64_t target = now_ + std::max<std::int64_t>(0, milliseconds);
    while (!queue_.empty() && queue_.begin()->first.first <= target) {
        auto node = queue_.extract(queue_.begin());
        now_ = node.key().first;
        // Unlocked while the task runs so it can schedule more; a new task due by target is taken
        // by the next loop pass.
        lock.unlock();
        runUnlessCancelled(*node.mapped().state, node.mapped().task);
        lock.lock();
    }
    // The time reaches target even when the queue empties first.
    now_ = target;
}

std::size_t VirtualScheduler::pendingCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(queue_.begin(), queue_.end(),
                                                  [](const auto& item) { return !item.second.state->cancelled; }));
}

}  // namespace tavrinex::testing
