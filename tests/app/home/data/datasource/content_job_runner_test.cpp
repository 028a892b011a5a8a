/*
 * Checks runContentJob, which runs a job on a thread of its own with that thread's
 * HomeRemoteDatasource, relays the job's progress fractions, and hands its Outcome to the
 * completion through the scheduler. runJob wraps each job so the test learns which thread and
 * which datasource object it ran on. The tests check the result and progress path, that a thrown
 * error arrives as the Outcome once the job's connection is closed, and that stopContentJobs ends
 * a job still running.
 */
#include "content_job_fixture.h"
#include "home/data/datasource/content_job_runner.h"
#include "support/open_file_handles.h"
#include "support/thrown_message.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tavrinex {
namespace {

using ::testing::ElementsAre;
using testing::ContentJobTest;
using testing::openHandles;
using testing::thrownMessage;

class ContentJobRunnerTest : public ContentJobTest {
protected:
    // Runs the job, waits for its end and reports where it ran.
    Outcome<int> runJob(const ContentJob<int>& job)
    {
        std::optional<Outcome<int>> result;
        runContentJob<int>(
            scheduler,
            [this, job](HomeRemoteDatasource& database, const ProgressPort& port) {
                jobThread = std::this_thread::get_id();
                // Compared with the UI thread's singleton, which the fixture captured on the UI
                // thread.
                ranOnOwnObject = &database != uiObject;
                // Forces the job's own connection to open, so the later count of zero open handles
                // shows it was closed rather than never opened.
                database.database().query("SELECT COUNT(*) FROM lesson_table");
                return job(database, port);
            },
            [this](double fraction) { progress.push_back(fraction); },
            [&](Outcome<int> outcome) { result = std::move(outcome); });
        // The completion only runs when runPending drains the virtual scheduler, so the wait keeps
        // pumping it.
        EXPECT_TRUE(testing::waitUntil([&] {
            scheduler.runPending();
            return result.has_value();
        }));
        return *result;
    }

    HomeRemoteDatasource* uiObject = &HomeRemoteDatasource::instance();
    std::thread::id jobThread;
    bool ranOnOwnObject = false;
};

TEST_F(ContentJobRunnerTest, RunsOnItsOwnThreadAndConnectionAndHandsBackItsResult)
{
    const Outcome<int> result = runJob([](HomeRemoteDatasource&, const ProgressPort& port) {
        port.send(0.5);
        port.send(1.0);
        return 42;
    });

    EXPECT_EQ(result.value(), 42);
    EXPECT_THAT(progress, ElementsAre(0.5, 1.0));
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_TRUE(ranOnOwnObject);
    // The job's connection was closed; the UI thread never opened one.
    EXPECT_EQ(openHandles(databasePath()), 0);
}

TEST_F(ContentJobRunnerTest, WhatTheJobThrowsReachesTheCompletionAfterTheClose)
{
    const Outcome<int> result = runJob([](HomeRemoteDatasource&, const ProgressPort& port) -> int {
        port.send(0.25);
        throw AppError("broken");
    });

    EXPECT_EQ(thrownMessage([&] { result.value(); }), "broken");
    EXPECT_THAT(progress, ElementsAre(0.25));
    EXPECT_EQ(openHandles(databasePath()), 0);
}

TEST_F(ContentJobRunnerTest, AJobLeftRunningIsStoppedAndItsThreadWaitedFor)
{
    std::atomic<bool> started = false;
    std::atomic<bool> unwound = false;
    std::optional<Outcome<int>> result;
    runContentJob<int>(
        scheduler,
        [&](HomeRemoteDatasource&, const ProgressPort& port) -> int {
            // Its destructor runs only when the thrown stop request unwinds the job's frame.
            const struct Unwinding {
                std::atomic<bool>& unwound;
                ~Unwinding() { unwound = true; }
            } unwinding{unwound};
            started = true;
            for (;;) {
                // The job can be stopped only at this check; between checks it sleeps one
                // millisecond.
                port.stopRequest().throwIfAsked();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        {}, [&](Outcome<int> outcome) { result = std::move(outcome); });
    ASSERT_TRUE(testing::waitUntil([&] { return started.load(); }));

    stopContentJobs();

    // unwound is already true as soon as stopContentJobs returns, so that call waits for the job's
    // thread to finish.
    EXPECT_TRUE(unwound);
    EXPECT_EQ(openHandles(databasePath()), 0);
    // The WorkStopped outcome waits on the scheduler and reaches the completion only here.
    scheduler.runPending();
    ASSERT_TRUE(result.has_value());
    EXPECT_THROW(result->value(), WorkStopped);
}

}  // namespace
}  // namespace tavrinex
