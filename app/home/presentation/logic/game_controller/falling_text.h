#pragma once

#include "platform/clock.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <chrono>
#include <functional>

namespace tavrinex {

// The fall of the falling game's step text: from the top (0.0) to the ground (1.0) in 22
// seconds of the clock; stopped, it stays where it is.
class FallingText {
public:
    static constexpr std::chrono::milliseconds fallTime{22000};

    FallingText(Scheduler& scheduler, const Clock& clock) : scheduler_(scheduler), clock_(clock) {}
    ~FallingText() { dispose(); }

    FallingText(const FallingText&) = delete;
    FallingText& operator=(const FallingText&) = delete;

    // Starts again from the top; onFallen runs when the text reaches the ground.
    void start(std::function<void()> onFallen);
    void stop();
    // Where the text is: 0.0 at the top, 1.0 on the ground.
    double position() const;
    bool isFalling() const { return end_.isActive(); }
    void dispose();

private:
    Scheduler& scheduler_;
    const Clock& clock_;
    WallTime startedAt_{};
    double stoppedAt_ = 0.0;
    TimerHandle end_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
