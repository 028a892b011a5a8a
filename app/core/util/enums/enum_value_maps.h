#pragma once

#include "core/util/enums/enum_values.h"
#include "core/util/enums/enumerations.h"

namespace tavrinex {

// The server's JSON texts of each enumeration; each map is built on first use.
const EnumValues<LessonTypeName>& lessonTypeNameValues();
const EnumValues<DifficultyTypeName>& difficultyTypeNameValues();
// The game kinds, by their difficulty-type texts, that a sub-lesson's lesson type may name
// instead of a lesson type: such a sub-lesson steps through its tasks on the kind's walk-through.
const EnumValues<DifficultyTypeName>& walkThroughLessonTypeValues();
const EnumValues<CharacterTypeName>& characterTypeNameValues();
const EnumValues<Finger>& fingerValues();
const EnumValues<Hand>& handValues();
const EnumValues<DubiousInstructionTypeName>& dubiousInstructionTypeNameValues();
const EnumValues<ReinforcementTypeName>& reinforcementTypeNameValues();
const EnumValues<InfoQuitting>& infoQuittingValues();
const EnumValues<Instruction>& instructionValues();
const EnumValues<InstructionAudio>& instructionAudioValues();
const EnumValues<TypingFeedbackSupplement>& typingFeedbackSupplementValues();

}  // namespace tavrinex
