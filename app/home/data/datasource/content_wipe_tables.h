#pragma once

// The 38 tables of downloaded content, in the order the wipe empties them (the schema's order
// without the user and progress tables): each table's delete operation on the database object,
// its table getter, and the fraction of the wipe done once it is empty. The fractions rise
// unevenly; the last is 1.0.
#define TAVRINEX_WIPE_TABLES(TABLE)                                                                       \
    TABLE(deleteLessonTable, lessonTable, 0.01)                                                           \
    TABLE(deleteCharacterTypeTable, characterTypeTable, 0.02)                                             \
    TABLE(deleteExpectedInputTypeTable, expectedInputTypeTable, 0.03)                                     \
    TABLE(deleteLessonTypeTable, lessonTypeTable, 0.04)                                                   \
    TABLE(deleteReinforcementTable, reinforcementTable, 0.05)                                             \
    TABLE(deleteReinforcementTypeTable, reinforcementTypeTable, 0.06)                                     \
    TABLE(deleteSubLessonTable, subLessonTable, 0.07)                                                     \
    TABLE(deleteSubTaskTable, subTaskTable, 0.08)                                                         \
    TABLE(deleteTaskTable, taskTable, 0.09)                                                               \
    TABLE(deleteOtherMasterCharacterCharacterTypeTable, otherMasterCharacterCharacterTypeTable, 0.1)      \
    TABLE(deleteOtherMasterCharactersTable, otherMasterCharactersTable, 0.12)                             \
    TABLE(deleteOtherMasterConfigurationConfigurationGameTable, otherMasterConfigurationConfigurationGameTable, \
          0.15)                                                                                           \
    TABLE(deleteOtherMasterConfigurationConfigurationLessonTablee,                                        \
          otherMasterConfigurationConfigurationLessonTable, 0.18)                                         \
    TABLE(deleteOtherMasterConfigurationEvaluationAccuracyTable,                                          \
          otherMasterConfigurationEvaluationAccuracyTable, 0.2)                                           \
    TABLE(deleteOtherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable,                     \
          otherMasterConfigurationEvaluationCertificateGradeAccuracyGradeTable, 0.24)                     \
    TABLE(deleteOtherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable,             \
          otherMasterConfigurationEvaluationCertificateGradeCertificateGradeSpeedTable, 0.26)             \
    TABLE(deleteOtherMasterConfigurationEvaluationCertificateGradeTable,                                  \
          otherMasterConfigurationEvaluationCertificateGradeTable, 0.3)                                   \
    TABLE(deleteOtherMasterConfigurationEvaluationSpeedTable, otherMasterConfigurationEvaluationSpeedTable, \
          0.34)                                                                                           \
    TABLE(deleteOtherMasterConfigurationEvaluationTable, otherMasterConfigurationEvaluationTable, 0.37)   \
    TABLE(deleteOtherMasterConfigurationFeedbackMessageTable, otherMasterConfigurationFeedbackMessageTable, \
          0.4)                                                                                            \
    TABLE(deleteOtherMasterConfigurationIdleScenarioTable, otherMasterConfigurationIdleScenarioTable, 0.42) \
    TABLE(deleteOtherMasterConfigurationTable, otherMasterConfigurationTable, 0.47)                       \
    TABLE(deleteOtherMasterDubiousKeyTable, otherMasterDubiousKeyTable, 0.48)                             \
    TABLE(deleteOtherMasterDubiousKeyRowDubiousInstructionTypeTable,                                      \
          otherMasterDubiousKeyRowDubiousInstructionTypeTable, 0.5)                                       \
    TABLE(deleteOtherMasterDubiousKeyRowTable, otherMasterDubiousKeyRowTable, 0.57)                       \
    TABLE(deleteOtherMasterGamesDifficultyTypeTable, otherMasterGamesDifficultyTypeTable, 0.6)            \
    TABLE(deleteOtherMasterGamesGameInstructionTable, otherMasterGamesGameInstructionTable, 0.62)         \
    TABLE(deleteOtherMasterGamesGameInstructionGamesInstructionTypeTable,                                 \
          otherMasterGamesGameInstructionGamesInstructionTypeTable, 0.64)                                 \
    TABLE(deleteOtherMasterGamesLevelsStepsTable, otherMasterGamesLevelsStepsTable, 0.67)                 \
    TABLE(deleteOtherMasterGamesLevelsTable, otherMasterGamesLevelsTable, 0.7)                            \
    TABLE(deleteOtherMasterGamesTable, otherMasterGamesTable, 0.75)                                       \
    TABLE(deleteOtherMasterKeyStrokesTable, otherMasterKeyStrokesTable, 0.8)                              \
    TABLE(deleteOtherMasterMessageCategoriesTable, otherMasterMessageCategoriesTable, 0.84)               \
    TABLE(deleteOtherMasterMessageCategoriesMessageGroupsMessageDetailsTable,                             \
          otherMasterMessageCategoriesMessageGroupsMessageDetailsTable, 0.87)                             \
    TABLE(deleteOtherMasterMessageCategoriesMessageGroupsTable, otherMasterMessageCategoriesMessageGroupsTable, \
          0.9)                                                                                            \
    TABLE(deleteOtherMasterSoundConfigurationTable, otherMasterSoundConfigurationTable, 0.94)             \
    TABLE(deleteOtherMasterConfigurationConfigurationGameConfigurationGamePointTable,                     \
          otherMasterConfigurationConfigurationGameConfigurationGamePointTable, 0.97)                     \
    TABLE(deleteOtherMasterConfigurationConfigurationGameConfigurationGameTimeTable,                      \
          otherMasterConfigurationConfigurationGameConfigurationGameTimeTable, 1.0)
