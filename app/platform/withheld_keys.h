#pragma once

#include "platform/key_event.h"

#include <cstdint>
#include <set>
#include <utility>

namespace tavrinex {

// Which keys are held, and which of them the handlers no longer hear: a key held when the
// screen it was pressed for went away belongs to that screen, so neither its repeats nor its
// release reach the screen shown after it. The next press of the key is heard again.
class WithheldKeys {
public:
    // Follows the event; whether the handlers are to receive it.
    bool follow(const KeyEvent& event);
    // Every key held now is withheld until it is released.
    void withholdHeld() { withheld_ = held_; }

private:
    using Key = std::pair<std::uint64_t, std::uint32_t>;

    std::set<Key> held_;
    std::set<Key> withheld_;
};

}  // namespace tavrinex
