/*
 * Asks the push messaging service for a device token. On failure it schedules another request ten
 * seconds later with one retry fewer, and it reports none once the count reaches zero. Every
 * callback is wrapped in the lifetime guard.
 */
#include "core/util/http/push_notification_service.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {

PushNotificationService::PushNotificationService(PushMessaging& messaging, Scheduler& scheduler)
    : messaging_(messaging), scheduler_(scheduler)
{
}

PushNotificationService::~PushNotificationService()
{
    // The guard is released before the timer is cancelled, so no wrapped callback can reach this
    // object once destruction has begun.
    guard_.release();
    retryTimer_.cancel();
}

void PushNotificationService::getDeviceToken(TokenCompletion completion, int maxRetires)
{
    messaging_.requestToken(guard_.wrap([this, completion = std::move(completion), maxRetires](Outcome<QString> token) {
        if (token.hasValue()) {
            completion(token.value());
            return;
        }
        logStandardOutput(QStringLiteral("failed to get device token"));
        // With the default of 3 the count goes 3, 2, 1, 0, so up to four requests are made before
        // the completion is given none.
        if (maxRetires < 1) {
            completion(std::nullopt);
            return;
        }
        logStandardOutput(QStringLiteral("try after 10 sec"));
        retryTimer_ = scheduler_.runAfter(std::chrono::seconds(10), guard_.wrap([this, completion, maxRetires] {
            getDeviceToken(completion, maxRetires - 1);
        }));
    }));
}

}  // namespace tavrinex
