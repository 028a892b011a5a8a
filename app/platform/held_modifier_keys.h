#pragma once

#include "platform/key_event.h"

#include <cstdint>
#include <set>

namespace tavrinex {

// Which modifier keys are held, followed from the key events, left and right apart, so that
// releasing one of two held Shift keys keeps Shift held.
class HeldModifierKeys {
public:
    void follow(const KeyEvent& event);
    // Corrects what was missed while another window had the keyboard, from the platform's own
    // modifier state at a key that is not a modifier.
    void correct(HeldModifiers platformState);
    HeldModifiers held() const;

private:
    std::set<std::uint64_t> keys_;
};

}  // namespace tavrinex
