#pragma once

#include "platform/keyboard.h"

#include <cstdint>

namespace tavrinex::testing {

// A keyboard the test plays: keys are named by their logical id (97 for A, 8589934850 for the
// left Shift key) or by their physical key's USB HID usage (0x70004 for A). Modifier keys
// pressed with press() stay held until released.
class FakeKeyboard final : public Keyboard {
public:
    void press(std::uint64_t logicalKey);
    void release(std::uint64_t logicalKey);
    void repeat(std::uint64_t logicalKey);
    // Press and release.
    void tap(std::uint64_t logicalKey);

    void pressPhysical(std::uint32_t hidUsage);
    void releasePhysical(std::uint32_t hidUsage);
    void tapPhysical(std::uint32_t hidUsage);
};

}  // namespace tavrinex::testing
