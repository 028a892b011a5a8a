#pragma once

#include "platform/audio_player.h"

#include <functional>
#include <memory>
#include <vector>

namespace tavrinex {

// One-shot actions armed on players: each runs at the first completion report of its player
// after it was armed (a stop does not disarm it). clear() drops every armed action.
class CompletionActions {
public:
    void arm(const std::shared_ptr<AudioPlayer>& player, std::function<void()> action)
    {
        if (!player || player->state() == PlayerState::released)
            return;
        auto pending = std::make_shared<std::function<void()>>(std::move(action));
        subscriptions_.push_back(player->onPlayerStateChanged([pending](PlayerState state) {
            if (state != PlayerState::completed || !*pending)
                return;
            auto run = std::exchange(*pending, nullptr);
            run();
        }));
    }

    void clear() { subscriptions_.clear(); }

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace tavrinex
