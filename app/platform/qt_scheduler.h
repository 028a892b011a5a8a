#pragma once

#include "platform/scheduler.h"

#include <QObject>

namespace tavrinex {

// Scheduler on the Qt event loop of the thread that creates it (the UI thread). Tasks still
// pending when it is destroyed never run.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerHandle runAfter(std::chrono::milliseconds delay, Task task) override;
    TimerHandle runAfterNextFrame(Task task) override;
    void post(Task task) override;

private:
    QObject context_;
};

// A scheduler for the process's long-lived helpers made before the application hands out its
// own; made on first use, which must be on the UI thread, and never destroyed.
QtScheduler& sharedQtScheduler();

}  // namespace tavrinex
