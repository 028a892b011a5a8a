/*
 * Resolves the folder of each kind of course audio for the course language the preferences keep.
 * Every getter hands its own chain of sub-folders to contentFolder, which reads the stored course
 * through the installed reader and builds the path under the application support directory. A
 * getter returns empty when no course was ever stored or courseContentFolder yields no folder.
 * Paths follow the stored course at call time, not loadedCourseLanguage.
 */
#include "core/util/configuration/character_catalogue.h"
#include "core/util/session/constant.h"
#include "core/util/content/content_file.h"
#include "core/util/session/stored_course_language.h"
#include "platform/app_directories.h"

namespace tavrinex {
namespace {

// The stored course's content folder followed by the sub-folders, every level ending with a
// backslash; empty without a known stored course.
QString contentFolder(const QStringList& subFolders)
{
    const QString directory = AppDirectories::applicationSupport();
    // readStoredCourseLanguage throws AppError while no reader is installed, so every getter here
    // throws before that install.
    const std::optional<QString> stored = readStoredCourseLanguage();
    if (!stored)
        return {};
    // Lower-cased, not trimmed.
    return courseContentFolder(directory, stored->toLower(), subFolders).value_or(QString());
}

}  // namespace

QString Constants::getCharacterAudioFilePath() { return contentFolder({"characters", "audios", "translated"}); }

QString Constants::getAudioPathPressEnterToMoveForward()
{
    const QString folder = getCharacterAudioFilePath();
    // An empty folder is returned as is, so the prompt never turns into a bare file name;
    // otherwise the file that pressEnterPromptAudio picks from the character table is appended to
    // a folder that already ends with a backslash.
    return folder.isEmpty() ? folder : folder + pressEnterPromptAudio(otherMasterCharactersTableData);
}

QString Constants::getCharacterPositionFilePath() { return contentFolder({"characters", "audios", "position"}); }

QString Constants::getLessonNameAudio() { return contentFolder({"lessons", "audios", "names"}); }

QString Constants::getSublessonInstructionsFilePath()
{
    return contentFolder({"sub_lessons", "audios", "instructions"});
}

QString Constants::getPathForInfoSuccessAudioOfSublesson()
{
    return contentFolder({"sub_lessons", "audios", "info_success"});
}

QString Constants::getTaskInstructionsFilePath() { return contentFolder({"tasks", "audios", "instructions"}); }

QString Constants::getSubTaskInstructionsFilePath() { return contentFolder({"sub_tasks", "audios", "instructions"}); }

QString Constants::getInfoSuccessAudioFilePath() { return contentFolder({"sub_tasks", "audios", "info_success"}); }

QString Constants::getRightWrongAudioMessagePath() { return contentFolder({"messages", "audios", "instructions"}); }

QString Constants::getReinforcementAudioPath()
{
    return contentFolder({"reinforcements", "audios", "instructions"});
}

QString Constants::getDubiousInsAudioFilePath()
{
    return contentFolder({"dubious_instruction_types", "audios", "instructions"});
}

// Unlike the other getters, this chain has only two levels.
QString Constants::getSideAudioFilePath() { return contentFolder({"sound_configurations", "audios"}); }

}  // namespace tavrinex
