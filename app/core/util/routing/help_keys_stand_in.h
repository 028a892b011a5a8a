#pragma once

#include "core/util/routing/screen_context.h"
#include "platform/clock.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace tavrinex {

struct KeyEvent;

// Stands for the help-keys screen until it is part of the application, and is left the way
// that screen is: F4 released twice within 200 ms runs onExit and pops it, so a learner who
// opened it from a lesson gets back.
class HelpKeysStandIn final : public QWidget {
public:
    HelpKeysStandIn(ScreenContext& context, std::function<void()> onExit);

private:
    void onKey(const KeyEvent& event);

    ScreenContext& context_;
    std::function<void()> onExit_;
    std::optional<WallTime> lastF4_;
    Subscription keys_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
