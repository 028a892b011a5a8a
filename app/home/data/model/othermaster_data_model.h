#pragma once

#include "home/data/model/json_model.h"
#include "home/domain/entity/other_master_model_base_entity.h"

namespace tavrinex::othermaster_data_model {

// Decoders of the configuration document. The first fault ends the decoding and comes out as
// it is, as an AppError naming the key: a wrong kind under an integer, text or flag key, a list
// or object key that is missing or of another kind, or a character without a known hand.

TAVRINEX_JSON_MODEL(CharacterType, CharacterTypeBaseEntity);
TAVRINEX_JSON_MODEL(Character, CharacterBaseEntity);
TAVRINEX_JSON_MODEL(Keystroke, KeystrokeBaseEntity);

// A game's difficulty type or an instruction's type.
TAVRINEX_JSON_MODEL(Types, TypesBaseEntity);
TAVRINEX_JSON_MODEL(GameInstruction, GameInstructionBaseEntity);
TAVRINEX_JSON_MODEL(Step, StepBaseEntity);
TAVRINEX_JSON_MODEL(Level, LevelBaseEntity);
TAVRINEX_JSON_MODEL(Game, GameBaseEntity);

TAVRINEX_JSON_MODEL(DubiousInstructionType, DubiousInstructionTypeBaseEntity);
TAVRINEX_JSON_MODEL(Row, RowBaseEntity);
TAVRINEX_JSON_MODEL(DubiousKey, DubiousKeyBaseEntity);

TAVRINEX_JSON_MODEL(MessageDetail, MessageDetailBaseEntity);
TAVRINEX_JSON_MODEL(MessageGroup, MessageGroupBaseEntity);
TAVRINEX_JSON_MODEL(MessageCategory, MessageCategoryBaseEntity);

TAVRINEX_JSON_MODEL(SoundConfiguration, SoundConfigurationBaseEntity);

TAVRINEX_JSON_MODEL(IdleScenario, IdleScenarioBaseEntity);
TAVRINEX_JSON_MODEL(ConfigurationLesson, ConfigurationLessonBaseEntity);
TAVRINEX_JSON_MODEL(FeedbackMessage, FeedbackMessageBaseEntity);
TAVRINEX_JSON_MODEL(ConfigurationGamePointClass, ConfigurationGamePointBaseEntity);
TAVRINEX_JSON_MODEL(ConfigurationGame, ConfigurationGameBaseEntity);
TAVRINEX_JSON_MODEL(Accuracy, AccuracyBaseEntity);
TAVRINEX_JSON_MODEL(AccuracyGrade, AccuracyGradeBaseEntity);
TAVRINEX_JSON_MODEL(CertificateGrade, CertificateGradeBaseEntity);
TAVRINEX_JSON_MODEL(Evaluation, EvaluationBaseEntity);
TAVRINEX_JSON_MODEL(Configuration, ConfigurationBaseEntity);

TAVRINEX_JSON_MODEL(OtherMasterModel, OtherMasterModelBaseEntity);

}  // namespace tavrinex::othermaster_data_model
