#pragma once

#include "core/util/enums/enum_values.h"
#include "core/util/enums/enumerations.h"

namespace tavrinex {

// The server's JSON texts of each enumeration; each map is built on first use.
const EnumValues<LessonTypeName>& lessonTypeNameValues();
const EnumValues<DifficultyTypeName>& difficultyTypeNameValues();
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
