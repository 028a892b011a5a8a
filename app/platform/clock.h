#pragma once

#include <chrono>

namespace tavrinex {

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

// Wall-clock time, injectable so tests control dates and elapsed times.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
    // Time that only moves forward: elapsed times measured on it survive a change of the wall
    // clock.
    virtual SteadyTime steadyNow() const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime now() const override { return std::chrono::system_clock::now(); }
    SteadyTime steadyNow() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace tavrinex
