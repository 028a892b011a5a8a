#pragma once

#include <atomic>
#include <exception>

namespace tavrinex {

// Thrown by long work that was asked to stop: nobody waits for its result any more.
struct WorkStopped : std::exception {
    const char* what() const noexcept override { return "The work was stopped before its end"; }
};

// Asked on one thread, looked at by long work on another between its steps.
class StopRequest {
public:
    void ask() { asked_.store(true, std::memory_order_relaxed); }
    void throwIfAsked() const
    {
        if (asked_.load(std::memory_order_relaxed))
            throw WorkStopped();
    }

    // For work that nobody stops.
    static const StopRequest& never()
    {
        static const StopRequest request;
        return request;
    }

private:
    std::atomic<bool> asked_{false};
};

}  // namespace tavrinex
