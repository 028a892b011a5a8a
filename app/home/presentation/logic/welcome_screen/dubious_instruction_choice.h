#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace tavrinex {

// Which of the course's dubious-key instructions the running key-acquaintance sub-lesson adds to
// its instruction. One for the process: the welcome screen chooses it, the key-acquaintance
// lesson reads it.
struct DubiousInstructionChoice {
    enum class Key { none, deleteKey, backslash };

    Key key = Key::none;
    int index = 0;

    static DubiousInstructionChoice& current();
};

// The instruction's text and recording.
struct DubiousInstruction {
    QString text;
    QString audio;
};

// The rows the learner stored for the two keys and the course's instructions for each, text and
// recording at one index belonging together.
struct DubiousKeySetup {
    std::optional<std::int64_t> deleteRow;
    std::optional<std::int64_t> backslashRow;
    QStringList deleteTexts;
    QStringList deleteAudios;
    QStringList backslashTexts;
    QStringList backslashAudios;

    // The stored rows and the lists of Constants.
    static DubiousKeySetup stored();
};

// Chooses for a sub-lesson titled `title`: the Delete key when its stored row is named ("row "
// and the number, in any letter case) and it has instructions, else the Back Slash key the same
// way, else none; the instruction is drawn at random.
DubiousInstructionChoice chooseDubiousInstruction(const QString& title, const DubiousKeySetup& setup,
                                                  RandomSource& random);

// The chosen instruction; none when nothing is chosen.
std::optional<DubiousInstruction> dubiousInstructionOf(const DubiousInstructionChoice& choice,
                                                       const DubiousKeySetup& setup);

}  // namespace tavrinex
