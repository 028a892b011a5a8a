#pragma once

#include "core/database/tables/othermaster_keystrokes_table.h"

#include <optional>
#include <vector>

namespace tavrinex {

// Where the help keys' loading stands; a new record for every change.
struct KeyStrokesViewState {
    bool started = false;
    bool loading = false;
    bool loadedOk = false;
    // The rows in stored order, once loaded.
    std::optional<std::vector<OtherMasterKeyStrokesTableData>> keyStrokes;
};

}  // namespace tavrinex
