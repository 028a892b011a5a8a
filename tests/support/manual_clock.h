#pragma once

#include "platform/clock.h"
#include "support/virtual_scheduler.h"

namespace tavrinex::testing {

// A wall clock the test sets. When given a virtual scheduler it moves with the scheduler's
// virtual time, so elapsed times and timers agree. Setting the wall clock leaves the steady
// time alone; advancing moves both.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start = WallTime(std::chrono::seconds(1'700'000'000)),
                         const VirtualScheduler* scheduler = nullptr)
        : start_(start), scheduler_(scheduler)
    {
    }

    WallTime now() const override { return start_ + offset_ + elapsed(); }
    SteadyTime steadyNow() const override { return SteadyTime() + advanced_ + elapsed(); }

    void set(WallTime time)
    {
        offset_ = std::chrono::duration_cast<std::chrono::microseconds>(time - start_ - elapsed());
    }
    void advance(std::chrono::microseconds by)
    {
        offset_ += by;
        advanced_ += by;
    }

private:
    std::chrono::milliseconds elapsed() const
    {
        return std::chrono::milliseconds(scheduler_ ? scheduler_->now() : 0);
    }

    WallTime start_;
    const VirtualScheduler* scheduler_;
    std::chrono::microseconds offset_{0};
    std::chrono::microseconds advanced_{0};
};

}  // namespace tavrinex::testing
