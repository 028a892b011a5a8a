/*
 * Wraps the Qt scheduler, passing delays and posts straight through but holding after-next-frame
 * tasks until the window's first paint, which an event filter on the window catches. Each held
 * task keeps the state behind the handle it returned and later runs through runUnlessCancelled.
 * After that paint the filter is removed and later requests go straight to the Qt scheduler.
 */
#include "first_frame_scheduler.h"

#include <QEvent>

#include <utility>

namespace tavrinex::host {

FirstFrameScheduler::FirstFrameScheduler(QtScheduler& scheduler, QWidget& window)
    : scheduler_(scheduler), window_(window)
{
    window_.installEventFilter(this);
}

FirstFrameScheduler::~FirstFrameScheduler()
{
    // Once painted, the filter was already removed in eventFilter.
    if (!painted_)
        window_.removeEventFilter(this);
}

TimerHandle FirstFrameScheduler::runAfter(std::chrono::milliseconds delay, Task task)
{
    return scheduler_.runAfter(delay, std::move(task));
}

TimerHandle FirstFrameScheduler::runAfterNextFrame(Task task)
{
    if (painted_)
        return scheduler_.runAfterNextFrame(std::move(task));
    auto state = std::make_shared<ScheduledTaskState>();
    held_.push_back({state, std::move(task)});
    return TimerHandle(state);
}

void FirstFrameScheduler::post(Task task) { scheduler_.post(std::move(task)); }

bool FirstFrameScheduler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        window_.removeEventFilter(this);
        // Posted, so they run once this paint is done; in the order they were left.
        for (HeldTask& held : std::exchange(held_, {}))
            scheduler_.post([state = std::move(held.state), task = std::move(held.task)] { runUnlessCancelled(*state, task); });
    }
    // Always false, so the paint still reaches the window.
    return false;
}

}  // namespace tavrinex::host
