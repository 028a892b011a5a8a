#pragma once

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_characters_table.h"
#include "core/database/tables/othermaster_sound_configuration_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/type_tables.h"
#include "core/util/enums/enumerations.h"
#include "core/util/text/ordered_text_map.h"

#include <QString>
#include <QStringList>

#include <vector>

// The lesson session state of Constants, listed once: STATIC(type, name, initial), the static
// being `type name initial`. Constants declares every entry from this list and
// Constants::resetLessonSession() assigns `type initial` to every entry from it, so a static
// added here is reset with the others; a session static declared outside this list would not be.
#define TAVRINEX_LESSON_SESSION_STATE(STATIC)                                                            \
    /* ---- Course content of the loaded course. */                                                    \
    /* Upper-case code of the course whose lists are loaded ("MR", "HI", "EN_MR", "EN_HI"). */         \
    STATIC(QString, loadedCourseLanguage, {})                                                           \
    /* The lessons the lesson list last read, in lesson-number order. */                               \
    STATIC(std::vector<LessonTableData>, listOfLessonTableData, {})                                     \
    /* Server ids of the course's lessons, in list order. */                                           \
    STATIC(QStringList, lessonIdList, {})                                                               \
    STATIC(std::vector<LessonTypeTableData>, listOfLessonType, {})                                      \
    STATIC(std::vector<SubLessonTableData>, listOfAllSublessonOfHelpLesson, {})                         \
    STATIC(std::vector<OtherMasterCharactersTableData>, otherMasterCharactersTableData, {})             \
    STATIC(std::vector<OtherMasterSoundConfigurationTableData>, otherMasterSoundConfigurationTableData, {}) \
    /* Expected-input-type server id to name, over every course loaded since start (or since the */    \
    /* last reset); only added to. */                                                                  \
    STATIC(OrderedTextMap, expectedInputTypeWithIdMap, {})                                              \
                                                                                                       \
    /* ---- Position of the running lesson. */                                                         \
    STATIC(std::vector<SubLessonTableData>, subLessonList, {})                                          \
    STATIC(int, currentSubLessonIndex, {0})                                                             \
    STATIC(int, activeLessonIndex, {0})                                                                 \
    /* The running lesson's number, ". " and name. */                                                  \
    STATIC(QString, currentLessonTitle, {})                                                             \
    STATIC(NavigationState, navigationState, {NavigationState::before_f10_f11})                         \
    STATIC(bool, lessonListNeedsRefresh, {false})                                                       \
                                                                                                       \
    /* ---- Key evaluation and tests. */                                                              \
    /* While set, lesson key presses are not evaluated. */                                             \
    STATIC(bool, keyboardBlocked, {false})                                                              \
    /* A key is being evaluated or a feedback dialog is open. */                                       \
    STATIC(bool, evaluationInProgress, {false})                                                         \
    STATIC(int, marksObtained, {0})                                                                     \
    STATIC(int, totalAttempted, {0})                                                                    \
                                                                                                       \
    /* ---- Limits and thresholds of the course's configuration; each keeps its value while no */     \
    /* loaded course provides it. */                                                                   \
    STATIC(int, idleIntervalSeconds, {60})                                                              \
    STATIC(int, idleMaxCount, {3})                                                                      \
    STATIC(int, humanHelpAttemptLimit, {5})                                                             \
    STATIC(int, positionGuidanceAttempt, {4})                                                           \
    STATIC(int, configuredReinforcementCount, {3})                                                      \
    STATIC(double, badScoreThreshold, {0.0})                                                            \
    STATIC(double, averageScoreThreshold, {0.0})                                                        \
    STATIC(double, goodScoreThreshold, {0.0})                                                           \
    STATIC(double, passingPercentage, {0.0})                                                            \
                                                                                                       \
    /* ---- Messages: pairs of a text list and an audio list whose entries at one index belong */     \
    /* together. */                                                                                    \
    STATIC(QStringList, listOfAppreciationMsg, {})                                                      \
    STATIC(QStringList, listOfAppreciationAudio, {})                                                    \
    STATIC(QStringList, listOfWarningMsg, {})                                                           \
    STATIC(QStringList, listOfWarningAudio, {})                                                         \
    STATIC(QStringList, listOfObjectiveMsg, {})                                                         \
    STATIC(QStringList, listOfObjectiveAudio, {})                                                       \
    STATIC(QStringList, listOfEncouragementMsgOfLowScore, {})                                           \
    STATIC(QStringList, listOfEncouragementAudioOfLowScore, {})                                         \
    STATIC(QStringList, listOfEncouragementMsgOfAverageScore, {})                                       \
    STATIC(QStringList, listOfEncouragementAudioOfAverageScore, {})                                     \
    STATIC(QStringList, listOfEncouragementMsgOfGoodScore, {})                                          \
    STATIC(QStringList, listOfEncouragementAudioOfGoodScore, {})                                        \
    STATIC(QStringList, listOfFirstTestMessage, {})                                                     \
    STATIC(QStringList, listOfFirstTestAudioMessage, {})                                                \
    STATIC(QStringList, listOfMasterTestMessage, {})                                                    \
    STATIC(QStringList, listOfMasterTestAudioMessage, {})                                               \
                                                                                                       \
    /* ---- Sounds. */                                                                                 \
    STATIC(QStringList, listOfSoundPlayedAfterPoorAttemptLesson, {})                                    \
    STATIC(QStringList, listOfSoundPlayedAfterAverageAttemptLesson, {})                                 \
    STATIC(QStringList, listOfSoundPlayedAfterGoodAttemptLesson, {})                                    \
    STATIC(QString, subLessonStartSoundFile, {})                                                        \
    STATIC(QString, userSignUpSoundFile, {})                                                            \
                                                                                                       \
    /* ---- Dubious-key instructions and reinforcements. */                                           \
    STATIC(QStringList, dubiousKeyDeleteInstructionText, {})                                            \
    STATIC(QStringList, dubiousKeyDeleteInstructionAudio, {})                                           \
    STATIC(QStringList, dubiousKeyBackslashInstructionText, {})                                         \
    STATIC(QStringList, dubiousKeyBackslashInstructionAudio, {})                                        \
    STATIC(QStringList, initialText, {})                                                                \
    STATIC(QStringList, initialAudio, {})                                                               \
    STATIC(QStringList, finalText, {})                                                                  \
    STATIC(QStringList, finalAudio, {})
