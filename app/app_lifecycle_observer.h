#pragma once

#include <functional>
#include <optional>

namespace tavrinex {

enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

// Watches the application coming and going: each return to the foreground (a "resumed" that
// follows any other state, or the first one) runs onReturnToForeground.
class AppLifecycleObserver {
public:
    explicit AppLifecycleObserver(std::function<void()> onReturnToForeground)
        : onReturnToForeground_(std::move(onReturnToForeground))
    {
    }

    void didChangeAppLifecycleState(AppLifecycleState state)
    {
        if (state == AppLifecycleState::resumed && lastLifecycleState != AppLifecycleState::resumed)
            onReturnToForeground_();
        lastLifecycleState = state;
    }

    std::optional<AppLifecycleState> lastLifecycleState;

private:
    std::function<void()> onReturnToForeground_;
};

}  // namespace tavrinex
