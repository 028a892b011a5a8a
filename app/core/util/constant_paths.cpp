/*
 * Builds the folder paths of the stored course's content audio for the Constants getters. Each
 * getter names its sub-folders and hands them to contentFolder. contentFolder reads the stored
 * course language, matches it against courseFolders, and joins the application support directory,
 * the course data folders, the language folder and the sub-folders with backslashes. Each getter
 * returns an empty text when no course is stored or the stored code matches no entry, so a caller
 * must check for empty before it appends a file name.
 */
#include "core/util/character_catalogue.h"
#include "core/util/constant.h"
#include "core/util/content_file.h"
#include "home/data/datasource/local_sf_storage.h"
#include "platform/app_directories.h"

namespace tavrinex {
namespace {

// Ties a course code to its language folder. The lower-case code is the form the stored language
// is compared in, and the upper-case code is the form the data folders are named by.
struct CourseFolder {
    const char* lowerCaseCode;
    const char* upperCaseCode;
    const char* languageFolder;
};

// Searched in order, and the first lower-case code equal to the stored one wins; a stored code
// missing from this table gives empty paths.
constexpr CourseFolder courseFolders[] = {
    {"hi", "HI", "hindi"},
    {"mr", "MR", "marathi"},
    {"en_mr", "EN_MR", "english_typing_marathi_instructions"},
    {"en", "EN", "english"},
    {"de", "DE", "german"},
    {"en_hi", "EN_HI", "english_typing_hindi_instructions"},
    {"en_kn", "EN_KN", "english_typing_kannada_instructions"},
};

// The stored course's content folder followed by the sub-folders, every level ending with a
// backslash; empty without a known stored course.
QString contentFolder(const QStringList& subFolders)
{
    const QString directory = AppDirectories::applicationSupport();
    // Read again on every call and not kept here, so each path follows whatever course is stored
    // at that moment.
    const std::optional<QString> stored = LocalSfStorage().getCurrentCourseLanguage();
    if (!stored)
        return {};
    // Lower-cased, not trimmed.
    const QString code = stored->toLower();
    // Example: a stored "Hi" becomes "hi", which matches the first entry and gives the levels
    // Tavrin, TavrinContent, (HI), Tavrin-Data(HI), hindi.
    for (const CourseFolder& course : courseFolders)
        if (code == QLatin1String(course.lowerCaseCode)) {
            const QStringList levels = courseDataFolders(QLatin1String(course.upperCaseCode))
                                       << QLatin1String(course.languageFolder);
            // For "hi" and the sub-folders characters, audios, translated this gives
            // <support>\Tavrin\TavrinContent\(HI)\Tavrin-Data(HI)\hindi\characters\audios\translated\.
            return directory + u'\\' + folderPath(levels + subFolders);
        }
    return {};
}

}  // namespace

QString Constants::getCharacterAudioFilePath() { return contentFolder({"characters", "audios", "translated"}); }

QString Constants::getAudioPathPressEnterToMoveForward()
{
    const QString folder = getCharacterAudioFilePath();
    // An empty folder is passed through unchanged, so the result is never a bare file name without
    // a folder.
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

QString Constants::getSideAudioFilePath() { return contentFolder({"sound_configurations", "audios"}); }

}  // namespace tavrinex
