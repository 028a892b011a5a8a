#pragma once

#include "platform/scheduler.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tavrinex {

// What must still happen when the program ends, such as saving a finished piece of work whose
// save was to come later: each task added runs once, when the program ends, unless its handle
// was cancelled before. The application ends it before its screens go, however the program is
// asked to end (the window closed, SIGTERM, SIGINT). UI thread only.
class ProgramEnd {
public:
    TimerHandle atEnd(std::function<void()> task)
    {
        std::erase_if(tasks_, [](const Waiting& waiting) { return !TimerHandle(waiting.state).isActive(); });
        auto state = std::make_shared<ScheduledTaskState>();
        tasks_.push_back({state, std::move(task)});
        return TimerHandle(std::move(state));
    }

    // Runs the tasks still waiting, in the order they were added (not those added meanwhile).
    void end()
    {
        for (Waiting& waiting : std::exchange(tasks_, {})) {
            if (waiting.state->finished.exchange(true) || waiting.state->cancelled)
                continue;
            waiting.task();
        }
    }

private:
    struct Waiting {
        std::shared_ptr<ScheduledTaskState> state;
        std::function<void()> task;
    };
    std::vector<Waiting> tasks_;
};

}  // namespace tavrinex
