/*
 * Runs tasks on the event loop of context_'s thread. Delayed tasks use single-shot timers that
 * check a shared state before running, so a TimerHandle can cancel them; posted tasks use queued
 * calls.
 */
#include "platform/qt_scheduler.h"

#include <QMetaObject>
#include <QTimer>

namespace tavrinex {

QtScheduler::QtScheduler() = default;
QtScheduler::~QtScheduler() = default;

TimerHandle QtScheduler::runAfter(std::chrono::milliseconds delay, Task task)
{
    auto state = std::make_shared<ScheduledTaskState>();
    // With context_ as receiver, a pending timer is dropped if the scheduler goes first.
    QTimer::singleShot(delay, Qt::PreciseTimer, &context_,
                       [state, task = std::move(task)] { runUnlessCancelled(*state, task); });
    return TimerHandle(state);
}

TimerHandle QtScheduler::runAfterNextFrame(Task task)
{
    // Widgets paint from the event loop: a zero timer runs after the pending paint events.
    return runAfter(std::chrono::milliseconds(0), std::move(task));
}

void QtScheduler::post(Task task)
{
    // Queued even on the same thread, so the task never runs inside `post`.
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

QtScheduler& sharedQtScheduler()
{
    // Never deleted, so references to it stay valid through static destruction.
    static auto* scheduler = new QtScheduler;
    return *scheduler;
}

}  // namespace tavrinex
