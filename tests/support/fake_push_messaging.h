/*
 * requests() counts every call, failed ones included, so a test can check how many tries came
 * before the token.
 */
#pragma once

#include "platform/app_error.h"
#include "platform/push_messaging.h"

namespace tavrinex::testing {

// Answers at once: the first `failures` requests fail, the later ones give `token`.
class FakePushMessaging final : public PushMessaging {
public:
    explicit FakePushMessaging(int failures = 0, QString token = QStringLiteral("device-1"))
        : failuresLeft_(failures), token_(std::move(token))
    {
    }

    void requestToken(TokenCompletion completion) override
    {
        ++requests_;
        // With failures 2, requests one and two fail, the third and later give the token, and
        // requests() reads 3 after three calls.
        if (failuresLeft_ > 0) {
            --failuresLeft_;
            completion(Outcome<QString>::failure(std::make_exception_ptr(AppError(QStringLiteral("no token")))));
            return;
        }
        completion(token_);
    }

    int requests() const { return requests_; }

private:
    int failuresLeft_;
    QString token_;
    int requests_ = 0;
};

}  // namespace tavrinex::testing
