/*
 * Builds the paths of the course audio. Each folder getter joins the loaded course's data folder,
 * its language folder and fixed sub-folders. Each sound getter appends, to the sound configuration
 * folder, the file that the loaded configuration names for an intent. Everything is computed
 * afresh on every call from Constants::loadedCourseLanguage, so a course switch shows at once.
 */
#include "core/resource/audios.h"

#include "core/util/content/content_file.h"
#include "core/util/configuration/sound_intents.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The loaded course's content folder below the application support directory, then the
// sub-folders, each level ending with a backslash.
QString courseFolder(const QStringList& subFolders)
{
    // For {"sound_configurations", "audios"} this gives a leading backslash, then the course data
    // folders, then the language folder such as "<language>\", then
    // "sound_configurations\audios\".
    return u'\\' + folderPath(courseDataFolders(Constants::loadedCourseLanguage)) + Audios::langFolderPath() +
           folderPath(subFolders);
}

QString soundOf(QStringView intent)
{
    // With no matching intent the file name is empty, and the caller receives the folder alone.
    return Audios::soundConfigurationAudiosPath() + Audios::getSoundConfigurationAudioFileName(intent.toString());
}

}  // namespace

const Constants& Audios::constants()
{
    // A function-local static, built on the first call and shared by every later one.
    static const Constants instance;
    return instance;
}

QString Audios::langFolderPath()
{
    // A course absent from languageNames yields an empty name, so the result is the backslash
    // alone and the paths skip the language level.
    return constants().languageNames.value(Constants::loadedCourseLanguage).value_or(QString()).toLower() + u'\\';
}

QString Audios::soundConfigurationAudiosPath() { return courseFolder({"sound_configurations", "audios"}); }

QString Audios::characterAudioFilePath() { return courseFolder({"characters", "audios", "translated"}); }

QString Audios::messageInstructionAudiosPath() { return courseFolder({"messages", "audios", "instructions"}); }

QString Audios::gameStepAudiosPath() { return courseFolder({"game_steps", "audios", "instructions"}); }

QString Audios::gameInstructionAudiosPath() { return courseFolder({"game_instructions", "audios", "instructions"}); }

QString Audios::gameGeneralActionAudiosPath() { return courseFolder({"game_instructions", "audios", "audios"}); }

QString Audios::clockAudio() { return soundOf(sound_intent::fallingTextStart); }

QString Audios::notSavedFallenTextAudio() { return soundOf(sound_intent::fallingTextEnd); }

QString Audios::otherHumanSighReliefAudio() { return soundOf(sound_intent::fallingTextCorrectInput); }

QString Audios::terlinCorrectInputAudio() { return soundOf(sound_intent::appreciation); }

QString Audios::terlinWrongInputAudio() { return soundOf(sound_intent::warning); }

QString Audios::otherGameTimeoutAudio() { return soundOf(sound_intent::lessonRestart); }

// A fixed file name that is not looked up through the configuration.
QString Audios::terlinCorrectInputAudioWav() { return soundConfigurationAudiosPath() + u"Terlin_correct.wav"_s; }

QString Audios::terlinWrongInputAudioWav() { return soundConfigurationAudiosPath() + u"Terlin_wrong_input.wav"_s; }

QString Audios::getSoundConfigurationAudioFileName(const QString& intent)
{
    // Searches the loaded table data on each call; no result is cached.
    return soundFileForIntent(Constants::otherMasterSoundConfigurationTableData, intent);
}

}  // namespace tavrinex
