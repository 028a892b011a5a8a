#include "core/util/http/push_notification_service.h"

#include "support/fake_push_messaging.h"
#include "support/log_capture.h"
#include "support/virtual_scheduler.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

// failures is how many requests the fake fails before it succeeds. attempts is how many requests
// the service is expected to make.
struct TokenCase {
    int failures;
    int maxRetires;
    std::optional<QString> token;
    int attempts;
    std::int64_t answeredAt;  // virtual milliseconds
};

// One case per pattern of failures. 2 failures with 3 retries: the third attempt, 20 s in,
// succeeds. 3 failures: the fourth attempt succeeds at 30 s. 9 failures: the service gives up
// after four attempts at 30 s with no token. 1 failure with 0 retries: it answers with no token at
// once.
TEST(PushNotificationService, FailedAttemptsAreRetriedTenSecondsApart)
{
    const TokenCase cases[] = {
        {0, 3, "device-1", 1, 0},
        {2, 3, "device-1", 3, 20'000},
        {3, 3, "device-1", 4, 30'000},
        {9, 3, std::nullopt, 4, 30'000},
        {1, 0, std::nullopt, 1, 0},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(::testing::Message() << check.failures << " failures, " << check.maxRetires << " retries");
        testing::LogCapture log;
        testing::VirtualScheduler scheduler;
        testing::FakePushMessaging messaging(check.failures);
        PushNotificationService service(messaging, scheduler);
        std::optional<std::optional<QString>> result;
        std::int64_t answeredAt = -1;

        service.getDeviceToken([&](std::optional<QString> token) {
            result = token;
            answeredAt = scheduler.now();
        }, check.maxRetires);
        // Sixty virtual seconds is longer than any case needs.
        scheduler.advance(60'000);

        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, check.token);
        EXPECT_EQ(messaging.requests(), check.attempts);
        EXPECT_EQ(answeredAt, check.answeredAt);
        // Each failed attempt logs one failure line. Each attempt that is retried logs one "try
        // after" line, so there are never more of those than maxRetires.
        const int failed = std::min(check.failures, check.attempts);
        EXPECT_EQ(log.lines(LogChannel::StandardOutput).count("failed to get device token"), failed);
        EXPECT_EQ(log.lines(LogChannel::StandardOutput).count("try after 10 sec"), std::min(failed, check.maxRetires));
    }
}

TEST(PushNotificationService, TheDesktopAnswersAtOnceWithTheEmptyToken)
{
    testing::VirtualScheduler scheduler;
    NoPushMessaging messaging;
    PushNotificationService service(messaging, scheduler);
    std::optional<std::optional<QString>> result;

    service.getDeviceToken([&](std::optional<QString> token) { result = token; });

    // NoPushMessaging answers inside the call, before any time passes, with an empty QString
    // rather than with no token.
    EXPECT_EQ(result, std::optional<std::optional<QString>>(QString()));
}

// The service is destroyed after its first, failed request, so the retry it scheduled must never
// run: there is only one request and no answer.
TEST(PushNotificationService, NothingRunsAfterItIsGone)
{
    testing::VirtualScheduler scheduler;
    testing::FakePushMessaging messaging(1);
    bool answered = false;
    {
        PushNotificationService service(messaging, scheduler);
        service.getDeviceToken([&](std::optional<QString>) { answered = true; });
    }
    scheduler.advance(60'000);

    EXPECT_FALSE(answered);
    EXPECT_EQ(messaging.requests(), 1);
}

}  // namespace
}  // namespace tavrinex
