#pragma once

#include "core/database/tables/othermaster_keystrokes_table.h"

#include <vector>

namespace tavrinex {

// The help-keys list: each row whose key, trimmed and lower-cased, is "instruction" is moved to
// the front in turn (so those rows end up in reverse stored order); the others keep their order.
std::vector<OtherMasterKeyStrokesTableData> keyStrokeHelpOrder(const std::vector<OtherMasterKeyStrokesTableData>& rows);

}  // namespace tavrinex
