#pragma once

#include "core/util/session/constant.h"

#include <QString>

namespace tavrinex {

// The audio of the games, by the loaded course (Constants::loadedCourseLanguage, used as it
// stands). Folders are relative to the application support directory: they begin with a
// backslash and end with one. The sounds are picked by their intent in the loaded sound
// configuration; a missing intent leaves the folder alone.
class Audios {
public:
    // Made once for the process; its languageNames give the language folder.
    static const Constants& constants();

    // The language folder of the loaded course in lower case and a backslash; the backslash
    // alone for a course without one.
    static QString langFolderPath();

    static QString soundConfigurationAudiosPath();
    static QString characterAudioFilePath();
    static QString messageInstructionAudiosPath();
    static QString gameStepAudiosPath();
    static QString gameInstructionAudiosPath();
    static QString gameGeneralActionAudiosPath();

    static QString clockAudio();
    static QString notSavedFallenTextAudio();
    static QString otherHumanSighReliefAudio();
    static QString terlinCorrectInputAudio();
    static QString terlinWrongInputAudio();
    static QString otherGameTimeoutAudio();
    // Shipped with the content, for when the intent's file cannot be played.
    static QString terlinCorrectInputAudioWav();
    static QString terlinWrongInputAudioWav();

    // The trimmed sound file of the first sound row whose intent, trimmed, matches in any letter
    // case; empty when none does.
    static QString getSoundConfigurationAudioFileName(const QString& intent);
};

}  // namespace tavrinex
