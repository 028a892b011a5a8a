#pragma once

#include "core/database/tables/othermaster_dubious_row_dubious_instruction_type_table.h"

#include <QStringList>

#include <vector>

namespace tavrinex {

// The key-acquaintance instructions about the Delete and the Backslash key, texts and audio file
// names index-aligned.
struct DubiousKeyInstructions {
    QStringList deleteTexts;
    QStringList deleteAudios;
    QStringList backslashTexts;
    QStringList backslashAudios;
    bool operator==(const DubiousKeyInstructions&) const = default;
};

// Walks the instruction rows in stored order. A key-acquaintance row joins the Delete lists when
// its instruction says "delete" and the Backslash lists when it says "backslash" (letter case
// counts; both or neither may apply). Every other row is logged as ignored.
DubiousKeyInstructions collectDubiousKeyInstructions(
    const std::vector<OtherMasterDubiousKeyRowDubiousInstructionTypeTableData>& rows);

// Logs the four lists, each after its heading.
void logDubiousKeyInstructions(const DubiousKeyInstructions& instructions);

}  // namespace tavrinex
