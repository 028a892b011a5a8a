#pragma once

namespace tavrinex {

// Keeps the display from dimming or sleeping while the application runs: the learner may sit
// at the keyboard for a long time without touching anything the system counts as activity.
class ScreenWakeLock {
public:
    virtual ~ScreenWakeLock() = default;
    virtual void keepScreenOn() = 0;
};

}  // namespace tavrinex
