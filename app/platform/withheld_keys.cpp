/*
 * Follows presses in held_; withholdHeld copies them into withheld_, which silences those keys.
 */
#include "platform/withheld_keys.h"

namespace tavrinex {

bool WithheldKeys::follow(const KeyEvent& event)
{
    const Key key{event.logicalKey, event.physicalKey};
    if (event.type == KeyEvent::Type::Up) {
        held_.erase(key);
        // erase returns 0 when the key was not withheld, so only then is the release heard.
        return withheld_.erase(key) == 0;
    }
    held_.insert(key);
    if (!event.repeat)
        withheld_.erase(key);
    return !withheld_.contains(key);
}

}  // namespace tavrinex
