#pragma once

#include "platform/key_event.h"

#include <QString>

#include <optional>

namespace tavrinex {

// The identity of a key released in a text-box lesson: the logical key id, "C" in front while
// Control is held, "S" while Shift is held (replacing "C"); in the German course a key with a
// one-character label takes its German identity. Without a stored course no key is translated.
QString textBoxKeyIdentity(const KeyEvent& event, HeldModifiers held, const std::optional<QString>& courseLanguage);

}  // namespace tavrinex
