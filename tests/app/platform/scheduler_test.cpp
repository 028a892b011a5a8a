/*
 * Tests the virtual scheduler, whose clock moves only when advance is called and which runs due
 * tasks in due order on the calling thread, and LifetimeGuard, whose wrapped callbacks do nothing
 * once the guard is released or destroyed. Owner schedules guarded work on itself so that both
 * release paths can be checked against a scheduler that outlives it.
 */
#include "platform/lifetime_guard.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace std::chrono_literals;
using tavrinex::LifetimeGuard;
using tavrinex::testing::VirtualScheduler;

namespace {

TEST(VirtualScheduler, DelayFiresExactlyWhenDue)
{
    VirtualScheduler scheduler;
    int fired = 0;
    // Due at 4000; advancing 3999 leaves it one short, and the extra 1 brings the clock to 4000,
    // where it fires once and is no longer active.
    auto handle = scheduler.runAfter(4000ms, [&] { ++fired; });
    scheduler.advance(3999);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(handle.isActive());
    scheduler.advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(handle.isActive());
    scheduler.advance(10000);
    EXPECT_EQ(fired, 1);
}

TEST(VirtualScheduler, CancelledTaskNeverFires)
{
    VirtualScheduler scheduler;
    bool fired = false;
    auto handle = scheduler.runAfter(10ms, [&] { fired = true; });
    handle.cancel();
    // Cancelling removes the task from the queue at once, not when its time comes.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    scheduler.advance(100);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(handle.isActive());
}

TEST(VirtualScheduler, RunsInDueOrderAndTasksScheduledWhileAdvancing)
{
    VirtualScheduler scheduler;
    std::vector<std::pair<int, std::int64_t>> runs;
    // Two tasks share the 30 ms due time, and one is added from inside another at 10 + 5 = 15; the
    // expected order goes by due time, ties in scheduling order, with now() equal to each task's
    // due time as it runs.
    scheduler.runAfter(30ms, [&] { runs.push_back({3, scheduler.now()}); });
    scheduler.runAfter(10ms, [&] {
        runs.push_back({1, scheduler.now()});
        scheduler.runAfter(5ms, [&] { runs.push_back({2, scheduler.now()}); });
    });
    scheduler.runAfter(30ms, [&] { runs.push_back({4, scheduler.now()}); });
    scheduler.advance(60);
    const std::vector<std::pair<int, std::int64_t>> expected{{1, 10}, {2, 15}, {3, 30}, {4, 30}};
    EXPECT_EQ(runs, expected);
    // The clock ends at the full 60 even though the last task was due at 30.
    EXPECT_EQ(scheduler.now(), 60);
}

TEST(VirtualScheduler, PostFromAnotherThreadRunsOnTheTestThread)
{
    VirtualScheduler scheduler;
    std::thread::id ranOn;
    // Posted from the worker, but it runs only when runPending is called, on the test thread.
    std::thread worker([&] { scheduler.post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    scheduler.runPending();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// An owner that schedules work on itself and is released before it fires.
struct Owner {
    explicit Owner(VirtualScheduler& scheduler, int& counter) : counter(counter)
    {
        // One timed task and one next-frame task, so both kinds of scheduling go through the
        // guard.
        scheduler.runAfter(100ms, guard.wrap([this] { ++this->counter; }));
        scheduler.runAfterNextFrame(guard.wrap([this] { ++this->counter; }));
    }
    int& counter;
    LifetimeGuard guard;
};

TEST(LifetimeGuard, CallbacksOfAReleasedOwnerNeverRun)
{
    VirtualScheduler scheduler;
    int counter = 0;
    auto owner = std::make_unique<Owner>(scheduler, counter);
    owner.reset();  // under AddressSanitizer a late callback would touch freed memory
    scheduler.advance(1000);
    EXPECT_EQ(counter, 0);

    // This owner stays alive but releases its guard; the release alone must stop both callbacks.
    Owner released(scheduler, counter);
    released.guard.release();
    scheduler.advance(1000);
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(released.guard.isReleased());
}

TEST(LifetimeGuard, CallbacksOfALiveOwnerRunWithTheirArguments)
{
    LifetimeGuard guard;
    int received = 0;
    // The wrapper forwards its arguments to the wrapped callable while the guard is live.
    auto callback = guard.wrap([&](int value) { received = value; });
    callback(7);
    EXPECT_EQ(received, 7);
}

}  // namespace
