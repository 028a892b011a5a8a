/*
 * Turns logical key ids or HID usages into key events for the keyboard's listeners. Each one is
 * looked up in the physical key tables, built into an event by keyEventFor and delivered. A tap is
 * a down event followed by an up event, and repeat sends a down event built with true as its extra
 * argument.
 */
#include "support/fake_keyboard.h"

#include "platform/physical_keys.h"

#include <stdexcept>
#include <string>

namespace tavrinex::testing {
namespace {

// An id with no key throws std::invalid_argument, so a mistyped key fails the test at once instead
// of sending nothing.
const PhysicalKey& byLogicalKey(std::uint64_t logicalKey)
{
    if (const PhysicalKey* key = physicalKeyForLogicalKey(logicalKey))
        return *key;
    throw std::invalid_argument("no key with the logical id " + std::to_string(logicalKey));
}

const PhysicalKey& byHidUsage(std::uint32_t hidUsage)
{
    if (const PhysicalKey* key = physicalKeyForHidUsage(hidUsage))
        return *key;
    throw std::invalid_argument("no key with the HID usage " + std::to_string(hidUsage));
}

}  // namespace

void FakeKeyboard::press(std::uint64_t logicalKey) { deliver(keyEventFor(byLogicalKey(logicalKey), KeyEvent::Type::Down)); }

void FakeKeyboard::release(std::uint64_t logicalKey) { deliver(keyEventFor(byLogicalKey(logicalKey), KeyEvent::Type::Up)); }

void FakeKeyboard::repeat(std::uint64_t logicalKey)
{
    deliver(keyEventFor(byLogicalKey(logicalKey), KeyEvent::Type::Down, true));
}

void FakeKeyboard::tap(std::uint64_t logicalKey)
{
    press(logicalKey);
    release(logicalKey);
}

void FakeKeyboard::pressPhysical(std::uint32_t hidUsage) { deliver(keyEventFor(byHidUsage(hidUsage), KeyEvent::Type::Down)); }

void FakeKeyboard::releasePhysical(std::uint32_t hidUsage) { deliver(keyEventFor(byHidUsage(hidUsage), KeyEvent::Type::Up)); }

void FakeKeyboard::tapPhysical(std::uint32_t hidUsage)
{
    pressPhysical(hidUsage);
    releasePhysical(hidUsage);
}

}  // namespace tavrinex::testing
