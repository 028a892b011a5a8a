#pragma once

#include "platform/audio_player.h"
#include "platform/lifetime_guard.h"
#include "platform/scheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavrinex {

// Keeps the right/wrong picture up while the feedback audio plays: it closes when the audio
// completes or after five seconds, whichever comes first, and only once.
class RightWrongDialogController {
public:
    RightWrongDialogController(Scheduler& scheduler, std::shared_ptr<AudioPlayer> audioPlayer,
                               std::optional<bool> isRightAnswer, std::function<void()> closeRoute);
    ~RightWrongDialogController();

    RightWrongDialogController(const RightWrongDialogController&) = delete;
    RightWrongDialogController& operator=(const RightWrongDialogController&) = delete;

    // Each build of the dialog starts its own five-second timer and its own audio listener.
    void build();
    // At most once: releases the lesson's flags and closes the route.
    void close();
    bool isClosed() const { return isClosed_; }

private:
    Scheduler& scheduler_;
    std::shared_ptr<AudioPlayer> audioPlayer_;
    std::optional<bool> isRightAnswer_;
    std::function<void()> closeRoute_;
    bool isClosed_ = false;
    std::vector<TimerHandle> timers_;
    std::vector<Subscription> listeners_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
