/*
 * Keeps the set of held Shift and Control keys, left and right apart. follow adds a tracked key on
 * its down event and drops it on its up event. correct reconciles the set with the platform's
 * per-pair state, and held folds each pair back into one flag.
 */
#include "platform/held_modifier_keys.h"

#include "platform/physical_keys.h"

namespace tavrinex {
namespace {

bool isTracked(std::uint64_t key)
{
    using namespace modifier_keys;
    return key == shiftLeft || key == shiftRight || key == controlLeft || key == controlRight;
}

}  // namespace

void HeldModifierKeys::follow(const KeyEvent& event)
{
    if (!isTracked(event.logicalKey))
        return;
    if (event.type == KeyEvent::Type::Down)
        keys_.insert(event.logicalKey);
    else
        keys_.erase(event.logicalKey);
}

void HeldModifierKeys::correct(HeldModifiers platformState)
{
    using namespace modifier_keys;
    // When the platform reports a pair as released, both sides are dropped. When it reports the
    // pair held and neither side is in the set, the left key stands in. For example, Shift pressed
    // in another window and still held here yields shiftLeft, and a side already in the set is
    // kept.
    const auto align = [this](bool platformHeld, std::uint64_t left, std::uint64_t right) {
        if (!platformHeld) {
            keys_.erase(left);
            keys_.erase(right);
        } else if (!keys_.contains(left) && !keys_.contains(right)) {
            keys_.insert(left);
        }
    };
    align(platformState.shift, shiftLeft, shiftRight);
    align(platformState.control, controlLeft, controlRight);
}

HeldModifiers HeldModifierKeys::held() const
{
    using namespace modifier_keys;
    return HeldModifiers{.shift = keys_.contains(shiftLeft) || keys_.contains(shiftRight),
                         .control = keys_.contains(controlLeft) || keys_.contains(controlRight)};
}

}  // namespace tavrinex
