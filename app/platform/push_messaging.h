#pragma once

#include "platform/outcome.h"

#include <QString>

#include <functional>

namespace tavrinex {

// The platform's push messaging service, asked for this device's token. The completion runs once
// on the UI thread with the token, or with the error of a failed attempt.
class PushMessaging {
public:
    using TokenCompletion = std::function<void(Outcome<QString>)>;

    virtual ~PushMessaging() = default;
    virtual void requestToken(TokenCompletion completion) = 0;
};

// The desktop has no push service: every request is answered at once with the empty token, so a
// token refresh never waits for one.
class NoPushMessaging final : public PushMessaging {
public:
    void requestToken(TokenCompletion completion) override { completion(QString()); }
};

}  // namespace tavrinex
