#pragma once

#include "platform/scheduler.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace tavrinex::testing {

// Scheduler on virtual time: nothing runs until the test advances the time. Tasks run in order
// of their due time, then of scheduling; tasks scheduled while advancing run in the same call
// when they fall due within it. A frame takes no virtual time.
class VirtualScheduler final : public Scheduler {
public:
    TimerHandle runAfter(std::chrono::milliseconds delay, Task task) override;
    TimerHandle runAfterNextFrame(Task task) override;
    void post(Task task) override;

    std::int64_t now() const;
    void advance(std::int64_t milliseconds);
    // Runs what is due now, including posted tasks.
    void runPending() { advance(0); }
    // Tasks waiting to run, cancelled ones excluded.
    std::size_t pendingCount() const;

private:
    struct Entry {
        std::shared_ptr<ScheduledTaskState> state;
        Task task;
    };
    using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, order of scheduling

    TimerHandle schedule(std::int64_t due, Task task);

    mutable std::mutex mutex_;
    std::int64_t now_ = 0;
    std::uint64_t nextSequence_ = 0;
    std::map<Key, Entry> queue_;
};

}  // namespace tavrinex::testing
