#pragma once

#include "platform/key_event.h"

#include <QString>

#include <optional>

namespace tavrinex {

// Which modifier prefix a navigation test's key identity takes when both are held.
enum class NavigationKeyPrefix {
    shiftWins,    // "C", the German identity, then "S"
    controlWins,  // "S", "C", then the German identity
    shiftOnly,    // "S", then the German identity; Control adds nothing
};

// The identity of a key released in a navigation test: the logical key id with its modifier
// prefix; in the German course a key with a one-character label takes its German identity where
// the order puts it. Without a stored course no key is translated.
QString navigationTestKeyIdentity(const KeyEvent& event, HeldModifiers held,
                                  const std::optional<QString>& courseLanguage, NavigationKeyPrefix order);

}  // namespace tavrinex
