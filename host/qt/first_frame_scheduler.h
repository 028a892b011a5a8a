#pragma once

#include "platform/qt_scheduler.h"

#include <QObject>
#include <QWidget>

#include <vector>

namespace tavrinex::host {

// The application's scheduler: the Qt scheduler, except that what is left for after the next
// frame before the window has been painted for the first time waits for that first paint (a
// zero timer could run before it, as the window's first paint waits for the window system).
class FirstFrameScheduler final : public QObject, public Scheduler {
public:
    FirstFrameScheduler(QtScheduler& scheduler, QWidget& window);
    ~FirstFrameScheduler() override;

    TimerHandle runAfter(std::chrono::milliseconds delay, Task task) override;
    TimerHandle runAfterNextFrame(Task task) override;
    void post(Task task) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldTask {
        std::shared_ptr<ScheduledTaskState> state;
        Task task;
    };

    QtScheduler& scheduler_;
    QWidget& window_;
    bool painted_ = false;
    std::vector<HeldTask> held_;
};

}  // namespace tavrinex::host
