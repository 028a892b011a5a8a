#pragma once

#include "platform/lifetime_guard.h"
#include "platform/push_messaging.h"
#include "platform/scheduler.h"

#include <QString>

#include <functional>
#include <optional>

namespace tavrinex {

// The device token for the token refresh, from the platform's push messaging service. A failed
// attempt is tried again 10 seconds later, at most `maxRetires` times.
class PushNotificationService {
public:
    using TokenCompletion = std::function<void(std::optional<QString>)>;

    PushNotificationService(PushMessaging& messaging, Scheduler& scheduler);
    ~PushNotificationService();

    PushNotificationService(const PushNotificationService&) = delete;
    PushNotificationService& operator=(const PushNotificationService&) = delete;

    // Yields the token, or none once every attempt has failed. Nothing runs after destruction.
    void getDeviceToken(TokenCompletion completion, int maxRetires = 3);

private:
    PushMessaging& messaging_;
    Scheduler& scheduler_;
    LifetimeGuard guard_;
    TimerHandle retryTimer_;
};

}  // namespace tavrinex
