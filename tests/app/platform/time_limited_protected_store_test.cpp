/*
 * Tests TimeLimitedProtectedStore wrapped around a FakeProtectedStore. Reads, writes, removals and
 * an unreachable keyring pass through unchanged when the keyring answers in time. When it stops
 * answering, a call throws ProtectedStoreUnavailable after the time limit, and later calls are
 * refused at once while the first stays held. The fake's setAnswering and heldCalls let the test
 * hold a call and watch it drain, and eventually polls for that.
 */
#include "platform/time_limited_protected_store.h"

#include "support/fake_protected_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

// Waits for what another thread does; false when it has not happened within ten seconds.
bool eventually(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Yielding gives the other thread time to run while this one spins until the deadline.
        std::this_thread::yield();
    }
    return true;
}

TEST(TimeLimitedProtectedStoreTest, AnswersAndFailuresInTimePassThrough)
{
    testing::FakeProtectedStore keyring;
    TimeLimitedProtectedStore store(keyring, 10s);

    EXPECT_EQ(store.read(QStringLiteral("access_token")), std::nullopt);
    store.write(QStringLiteral("access_token"), QStringLiteral("token-1"));
    EXPECT_EQ(store.read(QStringLiteral("access_token")), QStringLiteral("token-1"));
    store.remove(QStringLiteral("access_token"));
    EXPECT_TRUE(keyring.entries().isEmpty());

    keyring.setReachable(false);
    // An unreachable keyring surfaces as ProtectedStoreUnavailable, and the store works again as
    // soon as the keyring is reachable.
    EXPECT_THROW(store.read(QStringLiteral("access_token")), ProtectedStoreUnavailable);
    keyring.setReachable(true);
    EXPECT_EQ(store.read(QStringLiteral("access_token")), std::nullopt);
}

TEST(TimeLimitedProtectedStoreTest, AStoreThatDoesNotAnswerIsOutOfReachUntilItHasAnswered)
{
    testing::FakeProtectedStore keyring;
    keyring.write(QStringLiteral("access_token"), QStringLiteral("token-1"));
    // A 50 ms limit makes the unanswered read fail quickly.
    TimeLimitedProtectedStore store(keyring, 50ms);
    keyring.setAnswering(false);

    EXPECT_THROW(store.read(QStringLiteral("access_token")), ProtectedStoreUnavailable);
    // Refused at once instead of waiting behind the unanswered call.
    EXPECT_THROW(store.write(QStringLiteral("access_token"), QStringLiteral("token-2")), ProtectedStoreUnavailable);
    // Only the read's call is held; the refused write never reached the keyring.
    ASSERT_TRUE(eventually([&] { return keyring.heldCalls() == 1; }));

    keyring.setAnswering(true);
    // Reads keep throwing until the held call has finished, so this retries until one returns the
    // stored token.
    ASSERT_TRUE(eventually([&] {
        try {
            return store.read(QStringLiteral("access_token")) == QStringLiteral("token-1");
        } catch (const ProtectedStoreUnavailable&) {
            return false;
        }
    }));
    // Zero once the held call has been answered and released.
    EXPECT_EQ(keyring.heldCalls(), 0);
}

}  // namespace
}  // namespace tavrinex
