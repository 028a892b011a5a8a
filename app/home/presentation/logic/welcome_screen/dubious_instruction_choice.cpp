/*
 * Chooses which dubious-key instruction a key-acquaintance sub-lesson adds, and finds its text and
 * recording. DubiousKeySetup::stored reads the learner's stored rows and the course lists.
 * chooseDubiousInstruction matches the title against those rows and draws an index. The result
 * goes into the single process-wide choice from current(). dubiousInstructionOf later turns that
 * choice back into text and audio, using the same setup lists.
 */
#include "home/presentation/logic/welcome_screen/dubious_instruction_choice.h"

#include "core/util/session/constant.h"
#include "home/data/datasource/local_sf_storage.h"

namespace tavrinex {
namespace {

bool titleNamesRow(const QString& title, const std::optional<std::int64_t>& row)
{
    // An unset row never matches. A set row matches when the lower-cased title contains "row " and
    // the number, so row 3 matches "Row 3 keys".
    return row && title.toLower().contains(QStringLiteral("row ") + QString::number(*row));
}

// A missing entry becomes an empty string, for example when the audio list is shorter than the
// text list.
QString entryAt(const QStringList& list, int index) { return index < list.size() ? list[index] : QString(); }

}  // namespace

DubiousInstructionChoice& DubiousInstructionChoice::current()
{
    // A function-local static, made on first use and shared by every caller for the rest of the
    // process.
    static DubiousInstructionChoice choice;
    return choice;
}

DubiousKeySetup DubiousKeySetup::stored()
{
    // The stored rows are read again on each call, so a row changed since the last read is picked
    // up.
    const LocalSfStorage storage;
    return {.deleteRow = storage.getDeleteKeyRowPosition(),
            .backslashRow = storage.getBackSlashKeyRowPosition(),
            .deleteTexts = Constants::dubiousKeyDeleteInstructionText,
            .deleteAudios = Constants::dubiousKeyDeleteInstructionAudio,
            .backslashTexts = Constants::dubiousKeyBackslashInstructionText,
            .backslashAudios = Constants::dubiousKeyBackslashInstructionAudio};
}

DubiousInstructionChoice chooseDubiousInstruction(const QString& title, const DubiousKeySetup& setup,
                                                  RandomSource& random)
{
    using Key = DubiousInstructionChoice::Key;
    // Delete is tested first, so a title that names both stored rows gets a Delete instruction. A
    // key with no texts is passed over, so nothing is drawn from an empty list.
    if (titleNamesRow(title, setup.deleteRow) && !setup.deleteTexts.isEmpty())
        return {Key::deleteKey, int(random.nextIndex(std::size_t(setup.deleteTexts.size())))};
    // The index is drawn against the text list's size; the audio at that index comes from the
    // parallel list.
    if (titleNamesRow(title, setup.backslashRow) && !setup.backslashTexts.isEmpty())
        return {Key::backslash, int(random.nextIndex(std::size_t(setup.backslashTexts.size())))};
    return {};
}

std::optional<DubiousInstruction> dubiousInstructionOf(const DubiousInstructionChoice& choice,
                                                       const DubiousKeySetup& setup)
{
    // The choice stores only an index, so it must be resolved against the same setup lists it was
    // drawn from.
    switch (choice.key) {
    case DubiousInstructionChoice::Key::deleteKey:
        return DubiousInstruction{entryAt(setup.deleteTexts, choice.index), entryAt(setup.deleteAudios, choice.index)};
    case DubiousInstructionChoice::Key::backslash:
        return DubiousInstruction{entryAt(setup.backslashTexts, choice.index),
                                  entryAt(setup.backslashAudios, choice.index)};
    case DubiousInstructionChoice::Key::none:
        break;
    }
    return std::nullopt;
}

}  // namespace tavrinex
