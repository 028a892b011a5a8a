#pragma once

#include <chrono>

namespace tavrinex {

using WallTime = std::chrono::system_clock::time_point;

// Wall-clock time, injectable so tests control dates and elapsed times.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace tavrinex
