/*
 * Reorders a lesson's key-stroke rows for the help list by splitting them into instruction rows
 * and the rest.
 */
#include "core/util/configuration/key_stroke_order.h"

namespace tavrinex {

std::vector<OtherMasterKeyStrokesTableData> keyStrokeHelpOrder(const std::vector<OtherMasterKeyStrokesTableData>& rows)
{
    std::vector<OtherMasterKeyStrokesTableData> instructions;
    std::vector<OtherMasterKeyStrokesTableData> others;
    for (const auto& row : rows)
        (row.key.trimmed().toLower() == u"instruction" ? instructions : others).push_back(row);
    // The reverse iterators copy the instruction rows last first: rows A, I1, B, I2 become I2, I1,
    // A, B.
    std::vector<OtherMasterKeyStrokesTableData> ordered(instructions.rbegin(), instructions.rend());
    ordered.insert(ordered.end(), others.begin(), others.end());
    return ordered;
}

}  // namespace tavrinex
