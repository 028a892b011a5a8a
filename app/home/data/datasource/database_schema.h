#pragma once

#include "core/database/tables/configuration_tables.h"
#include "core/database/tables/lesson_table.h"
#include "core/database/tables/reinforcement_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"
#include "core/database/tables/type_tables.h"
#include "core/database/tables/unsent_progress_table.h"
#include "core/database/tables/user_progress_table.h"
#include "core/database/tables/user_table.h"

// The tables of the database file, in the order in which a new file creates them: the field
// name of each table's getter on the database object and its table definition.
#define TAVRINEX_DATABASE_SCHEMA(TABLE)                                                                  \
    TABLE(userTable, UserTable)                                                                          \
    TABLE(lessonTable, LessonTable)                                                                      \
    TABLE(characterTypeTable, CharacterTypeTable)                                                        \
    TABLE(expectedInputTypeTable, ExpectedInputTypeTable)                                                \
    TABLE(lessonTypeTable, LessonTypeTable)                                                              \
    TABLE(reinforcementTable, ReinforcementTable)                                                        \
    TABLE(reinforcementTypeTable, ReinforcementTypeTable)                                                \
    TABLE(subLessonTable, SubLessonTable)                                                                \
    TABLE(subTaskTable, SubTaskTable)                                                                    \
    TABLE(taskTable, TaskTable)                                                                          \
    TABLE(otherMasterCharacterCharacterTypeTable, OtherMasterCharacterCharacterTypeTable)                \
    TABLE(otherMasterCharactersTable, OtherMasterCharactersTable)                                        \
    TABLE(otherMasterConfigurationConfigurationGameTable, OtherMasterConfigurationConfigurationGameTable) \
    TABLE(otherMasterConfigurationConfigurationLessonTable, OtherMasterConfigurationConfigurationLessonTable) \
    TABLE(otherMasterConfigurationEvaluationAccuracyTable, OtherMasterConfigurationEvaluationAccuracyTable) \
    TABLE(otherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable,                          \
          OtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable)                          \
    TABLE(otherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable,                  \
          OtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable)                  \
    TABLE(otherMasterConfigurationEvaluationCertificateGradeTable,                                       \
          OtherMasterConfigurationEvaluationCertificateGradeTable)                                       \
    TABLE(otherMasterConfigurationEvaluationSpeedTable, OtherMasterConfigurationEvaluationSpeedTable)    \
    TABLE(otherMasterConfigurationEvaluationTable, OtherMasterConfigurationEvaluationTable)              \
    TABLE(otherMasterConfigurationFeedbackMessageTable, OtherMasterConfigurationFeedbackMessageTable)    \
    TABLE(otherMasterConfigurationIdleScenarioTable, OtherMasterConfigurationIdleScenarioTable)          \
    TABLE(otherMasterConfigurationTable, OtherMasterConfigurationTable)                                  \
    TABLE(otherMasterDubiousKeyTable, OtherMasterDubiousKeyTable)                                        \
    TABLE(otherMasterDubiousKeyRowDubiousInstructionTypeTable,                                           \
          OtherMasterDubiousKeyRowDubiousInstructionTypeTable)                                           \
    TABLE(otherMasterDubiousKeyRowTable, OtherMasterDubiousKeyRowTable)                                  \
    TABLE(otherMasterGamesDifficultyTypeTable, OtherMasterGamesDifficultyTypeTable)                      \
    TABLE(otherMasterGamesGameInstructionTable, OtherMasterGamesGameInstructionTable)                    \
    TABLE(otherMasterGamesGameInstructionGamesInstructionTypeTable,                                      \
          OtherMasterGamesGameInstructionGamesInstructionTypeTable)                                      \
    TABLE(otherMasterGamesLevelsStepsTable, OtherMasterGamesLevelsStepsTable)                            \
    TABLE(otherMasterGamesLevelsTable, OtherMasterGamesLevelsTable)                                      \
    TABLE(otherMasterGamesTable, OtherMasterGamesTable)                                                  \
    TABLE(otherMasterKeyStrokesTable, OtherMasterKeyStrokesTable)                                        \
    TABLE(otherMasterMessageCategoriesTable, OtherMasterMessageCategoriesTable)                          \
    TABLE(otherMasterMessageCategoriesMessageGroupsMessageDetailsTable,                                  \
          OtherMasterMessageCategoriesMessageGroupsMessageDetailsTable)                                  \
    TABLE(otherMasterMessageCategoriesMessageGroupsTable, OtherMasterMessageCategoriesMessageGroupsTable) \
    TABLE(otherMasterSoundConfigurationTable, OtherMasterSoundConfigurationTable)                        \
    TABLE(otherMasterConfigurationConfigurationGameConfigurationGamePointTable,                          \
          OtherMasterConfigurationConfigurationGameConfigurationGamePointTable)                          \
    TABLE(otherMasterConfigurationConfigurationGameConfigurationGameTimeTable,                           \
          OtherMasterConfigurationConfigurationGameConfigurationGameTimeTable)                           \
    TABLE(userProgressTable, UserProgressTable)                                                          \
    TABLE(unsentProgressTable, UnsentProgressTable)
