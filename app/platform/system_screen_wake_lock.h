#pragma once

#include "platform/screen_wake_lock.h"

namespace tavrinex {

// Windows: the thread's execution state asks for the display for as long as the process runs.
// Elsewhere (the Linux build that tests run on) it does nothing.
class SystemScreenWakeLock final : public ScreenWakeLock {
public:
    void keepScreenOn() override;
};

}  // namespace tavrinex
