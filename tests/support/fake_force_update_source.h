/*
 * Queues each version-check completion in request order; answer and fail complete the oldest
 * pending one with an info or an error, and requests counts every fetch, answered or not.
 */
#pragma once

#include "core/util/force_update/force_update_source.h"
#include "platform/app_error.h"

#include <vector>

namespace tavrinex::testing {

// A version check the test answers by hand.
class FakeForceUpdateSource final : public ForceUpdateSource {
public:
    void fetchForceUpdateInfo(std::function<void(Outcome<ForceUpdateInfo>)> completion) override
    {
        ++requests_;
        pending_.push_back(std::move(completion));
    }

    void answer(const QString& version, bool forceUpdate) { complete(ForceUpdateInfo{version, forceUpdate}); }
    void fail(const QString& error) { complete(Outcome<ForceUpdateInfo>::failure(std::make_exception_ptr(AppError(error)))); }

    int requests() const { return requests_; }
    bool isWaiting() const { return !pending_.empty(); }

private:
    void complete(const Outcome<ForceUpdateInfo>& outcome)
    {
        // The oldest completion is taken off the queue before it runs, so a completion that
        // fetches again is queued behind the others as a new request.
        auto completion = std::move(pending_.front());
        pending_.erase(pending_.begin());
        completion(outcome);
    }

    int requests_ = 0;
    std::vector<std::function<void(Outcome<ForceUpdateInfo>)>> pending_;
};

}  // namespace tavrinex::testing
