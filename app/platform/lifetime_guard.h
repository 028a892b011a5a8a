#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace tavrinex {

// Drops callbacks that arrive after their owner was released. An owner keeps one guard, wraps
// every callback it hands out (timers, completions, player and speech events) and releases the
// guard in its release step or destructor; anything that fires afterwards does nothing.
// Wrapped callbacks must run on the owner's thread.
class LifetimeGuard {
public:
    LifetimeGuard() : alive_(std::make_shared<std::atomic<bool>>(true)) {}
    ~LifetimeGuard() { release(); }

    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    void release() { alive_->store(false); }
    bool isReleased() const { return !alive_->load(); }

    template <typename Callback>
    auto wrap(Callback callback) const
    {
        return [alive = alive_, callback = std::move(callback)](auto&&... args) mutable {
            if (alive->load())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<std::atomic<bool>> alive_;
};

}  // namespace tavrinex
