/*
 * Times the fall by the clock rather than by ticks: start records the start time and schedules the
 * landing, position derives the fraction from the time elapsed, and stop freezes that fraction in
 * stoppedAt_.
 */
#include "home/presentation/logic/game_controller/falling_text.h"

#include <algorithm>

namespace tavrinex {

void FallingText::start(std::function<void()> onFallen)
{
    if (guard_.isReleased())
        return;
    end_.cancel();
    stoppedAt_ = 0.0;
    startedAt_ = clock_.now();
    end_ = scheduler_.runAfter(fallTime, guard_.wrap([this, onFallen = std::move(onFallen)] {
        stoppedAt_ = 1.0;
        if (onFallen)
            onFallen();
    }));
}

void FallingText::stop()
{
    if (!isFalling())
        return;
    stoppedAt_ = position();
    end_.cancel();
}

double FallingText::position() const
{
    if (!isFalling())
        return stoppedAt_;
    const auto elapsed = std::chrono::duration<double, std::milli>(clock_.now() - startedAt_);
    // For example, 11000 ms elapsed over the 22000 ms fall gives 0.5, and the clamp holds a late
    // read at 1.0.
    return std::clamp(elapsed / fallTime, 0.0, 1.0);
}

void FallingText::dispose()
{
    guard_.release();
    stop();
}

}  // namespace tavrinex
