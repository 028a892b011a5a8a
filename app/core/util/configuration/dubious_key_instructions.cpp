/*
 * Keeps only the key-acquaintance rows of a course's dubious-key instructions and splits them into
 * Delete and Backslash lists, then logs those lists. Each text is appended together with its audio
 * file, which keeps the two lists of a key at the same index.
 */
#include "core/util/configuration/dubious_key_instructions.h"

#include "core/util/text/list_text.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

DubiousKeyInstructions collectDubiousKeyInstructions(
    const std::vector<OtherMasterDubiousKeyRowDubiousInstructionTypeTableData>& rows)
{
    DubiousKeyInstructions instructions;
    for (const auto& row : rows) {
        // The row name is lower-cased but the instruction below is not, so "Key_Acquaintance"
        // passes, yet an instruction reading "Delete" joins no list.
        if (!row.name.toLower().contains(u"key_acquaintance")) {
            logDeveloper(
                QStringLiteral("Ignore data bcz no need of dubious key other than key acquaintance type lesson"));
            continue;
        }
        if (row.instruction.contains(u"delete")) {
            instructions.deleteTexts << row.instruction;
            instructions.deleteAudios << row.instructionAudio;
        }
        if (row.instruction.contains(u"backslash")) {
            instructions.backslashTexts << row.instruction;
            instructions.backslashAudios << row.instructionAudio;
        }
    }
    return instructions;
}

void logDubiousKeyInstructions(const DubiousKeyInstructions& instructions)
{
    logDeveloper(QStringLiteral("Dubious key delete ins data is :- ") + listText(instructions.deleteTexts));
    logDeveloper(QStringLiteral("Dubious key back slash ins data is :- ") + listText(instructions.backslashTexts));
    logDeveloper(QStringLiteral("Dubious key delete ins audio data is :- ") + listText(instructions.deleteAudios));
    logDeveloper(QStringLiteral("Dubious key back slash ins audio data is :- ") +
                 listText(instructions.backslashAudios));
}

}  // namespace tavrinex
