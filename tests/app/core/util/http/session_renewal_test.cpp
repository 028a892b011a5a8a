/*
 * Tests how the shared DioHandler reacts when the notification list call is answered with 401 or
 * 410. A 401 leads to a device-token request to the push-messaging fake, one POST to
 * sessions/refresh, and one resend carrying the new bearer token. Concurrent 401s share a single
 * refresh, and a second 401 or a missing device token passes the failure on. A 410 tears down the
 * local session and calls sessions/destroy, then replaces the navigation stack with the login
 * screen once the scheduler next runs. Time comes from the virtual scheduler, so the 10 s and 30 s
 * waits pass only when a test calls advance().
 */
#include "core/util/http/dio_handler.h"
#include "core/util/routing/navigation_service.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/data/datasource/remote_datasource.h"
#include "platform/push_messaging.h"
#include "platform/stack_navigator.h"
#include "support/fake_push_messaging.h"
#include "support/fake_stores.h"
#include "support/progress_table.h"
#include "support/server_call.h"
#include "support/test_server.h"
#include "support/virtual_scheduler.h"

#include <QWidget>

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using Completion = HomeRemoteDatasource::ResponseCompletion;
// The answer that starts a renewal. Its message is what callers get back as the failure text,
// always with code 400 in these tests.
const fake::FakeAnswer expired{401, R"({"message":"Token expired"})"};

class SessionRenewalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.reset();
        // Every test starts with "old" as the access token, which the first send then carries as
        // "Bearer old".
        LocalSfStorage().setAccessToken("old");
    }
    // Detaches the fixture's scheduler and messaging from the shared handler. Without this, later
    // tests would reach objects that were destroyed with this fixture.
    void TearDown() override { DioHandler::shared().setPlatform(nullptr, nullptr); }

    // The fake takes `failures` as its only argument. With 0 the refresh runs without any clock
    // advance; with 100 every attempt goes without a token.
    void useMessaging(int failures)
    {
        messaging = std::make_unique<testing::FakePushMessaging>(failures);
        // The handler uses this scheduler for its delays and this fake for device tokens.
        DioHandler::shared().setPlatform(&scheduler, messaging.get());
    }

    // Starts the notification list; its outcome lands in `into`.
    void startCall(std::optional<Outcome<APIResponse>>& into, const QString& page = "1")
    {
        HomeRemoteDatasource::instance().fetchNotificationList(page, [&into](Outcome<APIResponse> outcome) { into = std::move(outcome); });
    }

    void advanceWhenAsked(int tokenRequests, std::int64_t milliseconds)
    {
        // Moves the clock only after the fake has seen the expected number of token requests.
        // Advancing earlier would let time pass before the handler had started waiting.
        ASSERT_TRUE(testing::waitUntil([&] { return messaging->requests() == tokenRequests; }));
        scheduler.advance(milliseconds);
    }

    std::vector<fake::RecordedRequest> sent(const std::string& method, const std::string& path) const
    {
        return server.requests(method, path);
    }

    testing::FakeStores stores;
    fake::FakeServer& server = testing::sharedTestServer();
    testing::VirtualScheduler scheduler;
    std::unique_ptr<testing::FakePushMessaging> messaging;
};

TEST_F(SessionRenewalTest, A401IsRefreshedOnceAndSentAgainWithTheNewToken)
{
    useMessaging(1);  // the first token comes 10 s later
    server.enqueueAnswer("GET", "notifications", expired);
    std::optional<Outcome<APIResponse>> outcome;

    startCall(outcome);
    // After the first token request, 10 s of virtual time lets the token arrive, which releases
    // the refresh.
    advanceWhenAsked(1, 10'000);
    ASSERT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));

    EXPECT_NE(outcome->value().success(), nullptr);
    const auto refreshes = sent("POST", "sessions/refresh");
    ASSERT_EQ(refreshes.size(), 1U);
    // The fake's token "device-1" goes out as the notification_token header and is also kept as
    // fcm_token (checked below).
    EXPECT_EQ(refreshes[0].header("notification_token"), "device-1");
    const auto calls = sent("GET", "notifications");
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].header("Authorization"), "Bearer old");
    // "access-2" is the token the fake server's refresh answer gives out; the resend must use it
    // instead of "old".
    EXPECT_EQ(calls[1].header("Authorization"), "Bearer access-2");
    // The resend keeps the same target, so the page query is unchanged.
    EXPECT_EQ(calls[1].target, calls[0].target);
    EXPECT_EQ(LocalSfStorage().getAccessToken(), "access-2");
    EXPECT_EQ(stores.preferences.getString("fcm_token"), "device-1");
    // Once the refresh has finished, the busy flag is cleared so that a later 401 can start a new
    // refresh.
    EXPECT_FALSE(DioHandler::shared().refreshTokenState().value().busy);
}

TEST_F(SessionRenewalTest, TheDesktopsEmptyDeviceTokenIsSentAsAnEmptyHeader)
{
    NoPushMessaging noPush;
    // NoPushMessaging yields an empty device token. The refresh still runs and sends that token as
    // an empty header and as an empty JSON string.
    DioHandler::shared().setPlatform(&scheduler, &noPush);
    server.enqueueAnswer("GET", "notifications", expired);

    const auto outcome = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });

    EXPECT_NE(outcome.value().success(), nullptr);
    const auto refreshes = sent("POST", "sessions/refresh");
    ASSERT_EQ(refreshes.size(), 1U);
    EXPECT_EQ(refreshes[0].header("notification_token"), "");
    EXPECT_EQ(refreshes[0].body, R"({"notification_token":""})");
}

// Only one refresh is made per call. The 401 on the resend is not refreshed again and becomes
// {"Token expired", 400}.
TEST_F(SessionRenewalTest, A401OnTheSecondSendingGivesTheLaddersResult)
{
    useMessaging(0);
    server.enqueueAnswer("GET", "notifications", expired);
    server.enqueueAnswer("GET", "notifications", expired);

    const auto outcome = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });

    EXPECT_EQ(testing::failureValue(outcome), (APIFailedResponse{"Token expired", 400}));
    EXPECT_EQ(sent("POST", "sessions/refresh").size(), 1U);
    EXPECT_EQ(sent("GET", "notifications").size(), 2U);
}

TEST_F(SessionRenewalTest, Simultaneous401sShareOneRefresh)
{
    // Both calls wait for the token until the same advance, so their 401s overlap in time.
    useMessaging(2);  // both wait for a token until the same moment
    server.enqueueAnswer("GET", "notifications", expired);
    server.enqueueAnswer("GET", "notifications", expired);
    std::optional<Outcome<APIResponse>> first;
    std::optional<Outcome<APIResponse>> second;

    startCall(first, "1");
    startCall(second, "2");
    advanceWhenAsked(2, 10'000);
    ASSERT_TRUE(testing::waitUntil([&] { return first.has_value() && second.has_value(); }));

    // One shared refresh and three GETs, meaning the two originals plus a single resend. Only one
    // call is sent again and succeeds; the other passes its 401 on as the failure.
    EXPECT_EQ(sent("POST", "sessions/refresh").size(), 1U);
    EXPECT_EQ(sent("GET", "notifications").size(), 3U);
    const int succeeded = (first->value().success() ? 1 : 0) + (second->value().success() ? 1 : 0);
    EXPECT_EQ(succeeded, 1);
    for (const auto* outcome : {&*first, &*second}) {
        if (outcome->value().failure()) {
            EXPECT_EQ(*outcome->value().failure(), (APIFailedResponse{"Token expired", 400}));
        }
    }
}

TEST_F(SessionRenewalTest, ARefreshWithoutATextStoresNothingAndTheNextOneRuns)
{
    useMessaging(0);
    server.enqueueAnswer("GET", "notifications", expired);
    // This refresh answer carries only data.token, and the handler stores nothing from it: the old
    // access token stays and no fcm_token is written.
    server.enqueueAnswer("POST", "sessions/refresh", {200, R"({"data":{"token":"x"}})"});

    const auto refused = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });

    EXPECT_EQ(testing::failureValue(refused), (APIFailedResponse{"Token expired", 400}));
    EXPECT_EQ(LocalSfStorage().getAccessToken(), "old");
    EXPECT_FALSE(stores.preferences.contains("fcm_token"));
    // The failed refresh still clears busy, which is why the second call below can refresh again
    // and succeed.
    EXPECT_FALSE(DioHandler::shared().refreshTokenState().value().busy);

    server.enqueueAnswer("GET", "notifications", expired);
    const auto renewed = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });
    EXPECT_NE(renewed.value().success(), nullptr);
    // Two POSTs in total confirm that the first refresh did not block the second.
    EXPECT_EQ(sent("POST", "sessions/refresh").size(), 2U);
}

TEST_F(SessionRenewalTest, WithoutADeviceTokenTheFailurePassesOnAfterEveryAttempt)
{
    useMessaging(100);
    server.enqueueAnswer("GET", "notifications", expired);
    std::optional<Outcome<APIResponse>> outcome;

    startCall(outcome);
    // The clock is advanced 30 s after the first token request. By then the fake has been asked
    // four times in all, and no attempt has produced a token.
    advanceWhenAsked(1, 30'000);
    ASSERT_TRUE(testing::waitUntil([&] { return outcome.has_value(); }));

    EXPECT_EQ(testing::failureValue(*outcome), (APIFailedResponse{"Token expired", 400}));
    EXPECT_EQ(messaging->requests(), 4);
    // Without a device token no refresh is sent, and the original 401 reaches the caller.
    EXPECT_TRUE(sent("POST", "sessions/refresh").empty());
}

TEST_F(SessionRenewalTest, A410EndsTheSessionAndLeavesTheLoginScreenAlone)
{
    useMessaging(0);
    testing::ProgressTable progress;
    progress.insert(testing::ProgressTable::row("hi", "9"));
    LocalSfStorage storage;
    storage.changeCourseLanguage("HI");
    storage.createUserSession(JsonValue::parse(R"({"data":{"user":{"id":7,"pin":"4711"}}})"));
    storage.setFcmToken("device-0");
    QWidget root;
    StackNavigator navigator(root);
    navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QWidget>(); }));
    navigator.push(Route::page("", [] { return std::make_unique<QWidget>(); }));
    NavigationService::setNavigator(&navigator);
    // Before this 410, the test sets up a progress row, a session with a PIN, a stored device
    // token and two routes, so that the teardown's effect on each can be checked.
    server.enqueueAnswer("GET", "notifications", {410, R"({"message":"Session ended"})"});

    const auto outcome = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });

    EXPECT_EQ(testing::failureValue(outcome), (APIFailedResponse{"Session ended", 400}));
    // Nothing is unsent: the device's progress rows are the server's already.
    EXPECT_TRUE(sent("POST", "user_progress_trackings").empty());
    // Exactly one sessions/destroy goes out, while the local state is cleared except for the
    // course language.
    EXPECT_EQ(sent("DELETE", "sessions/destroy").size(), 1U);
    EXPECT_TRUE(progress.rows().empty());
    EXPECT_FALSE(storage.isUserSessionLive());
    EXPECT_EQ(storage.getUserObject(), std::nullopt);
    EXPECT_EQ(storage.getAccessToken(), std::nullopt);
    EXPECT_FALSE(stores.preferences.contains("fcm_token"));
    EXPECT_EQ(storage.getCurrentCourseLanguage(), "HI");
    EXPECT_FALSE(DioHandler::shared().logoutUserState().value().busy);
    // Navigation waits for a scheduled task, so the stack is unchanged until the scheduler runs.
    EXPECT_EQ(navigator.depth(), 2);

    scheduler.runPending();  // the next frame

    // After the run, the login screen is the only route left.
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(navigator.topWidget()->objectName(), "LoginScreen");
    // Clears the global navigator so that the local one, destroyed at the end of this scope,
    // cannot be reached later.
    NavigationService::setNavigator(nullptr);
}

TEST_F(SessionRenewalTest, A410DuringTheForcedLogoutEndsTheSessionAllTheSame)
{
    useMessaging(0);
    testing::ProgressTable progress;
    LocalSfStorage().changeCourseLanguage("HI");
    LocalSfStorage().createUserSession(JsonValue::parse(R"({"data":{"user":{"id":7}}})"));
    server.enqueueAnswer("GET", "notifications", {410, ""});
    // The destroy call itself is answered 410. The test expects no second destroy and a session
    // that still ends, with busy cleared.
    server.enqueueAnswer("DELETE", "sessions/destroy", {410, ""});

    const auto outcome = testing::awaitCall<APIResponse>([](Completion c) { HomeRemoteDatasource::instance().fetchNotificationList("1", c); });

    EXPECT_EQ(testing::failureValue(outcome).errorCode, 400);
    EXPECT_EQ(sent("DELETE", "sessions/destroy").size(), 1U);
    EXPECT_FALSE(LocalSfStorage().isUserSessionLive());
    EXPECT_FALSE(DioHandler::shared().logoutUserState().value().busy);
}

}  // namespace
}  // namespace tavrinex
