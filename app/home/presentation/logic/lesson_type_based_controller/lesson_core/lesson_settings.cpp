/*
 * Builds the LessonSettings of the stored course. It reads folders, message and audio lists and
 * the idle-reminder limits from Constants, and the one content reader it takes is copied into
 * every part that reads recordings.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_settings.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/session/constant.h"

#include <chrono>

namespace tavrinex {

LessonSettings courseLessonSettings()
{
    // The reader is taken once and copied into the top-level settings and into feedback, idle,
    // instructions and character, so all their recordings are read the same way.
    const ContentFileReader read = courseContentReader();
    // Right and wrong feedback and the idle reminder share this one folder of message recordings.
    const QString messageFolder = Constants::getRightWrongAudioMessagePath();
    LessonSettings settings;
    settings.read = read;
    settings.speech = courseSpeechSettings();
    settings.feedback = {.right = {Constants::listOfAppreciationMsg, Constants::listOfAppreciationAudio},
                         .wrong = {Constants::listOfWarningMsg, Constants::listOfWarningAudio},
                         .audioFolder = messageFolder,
                         .read = read};
    // The idle language is a callable, so the text-to-speech language is looked up each time it is
    // asked for, not fixed when the settings are built.
    settings.idle = {.interval = std::chrono::seconds(Constants::idleIntervalSeconds),
                     .maxCount = Constants::idleMaxCount,
                     .messages = Constants::listOfObjectiveMsg,
                     .audios = Constants::listOfObjectiveAudio,
                     .audioFolder = messageFolder,
                     .language = [] { return CommonFunctionUtil::shared().getForCurrentLanguageTTS(false); },
                     .read = read};
    settings.instructions = {.taskFolder = Constants::getTaskInstructionsFilePath(),
                             .subTaskFolder = Constants::getSubTaskInstructionsFilePath(),
                             .read = read};
    settings.character = {.characters = Constants::otherMasterCharactersTableData,
                          .audioFolder = Constants::getCharacterAudioFilePath(),
                          .read = read};
    settings.subTaskSuccessFolder = Constants::getInfoSuccessAudioFilePath();
    settings.subLessonSuccessFolder = Constants::getPathForInfoSuccessAudioOfSublesson();
    return settings;
}

}  // namespace tavrinex
