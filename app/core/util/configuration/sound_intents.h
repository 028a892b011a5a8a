#pragma once

#include "core/database/tables/othermaster_sound_configuration_table.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace tavrinex {

// The occasions the sound configuration names in `intent`.
namespace sound_intent {
inline constexpr QStringView appStart = u"appstart";
inline constexpr QStringView subLessonStart = u"SubLessonStart";
inline constexpr QStringView userSignsUp = u"UserSignsUp";
inline constexpr QStringView poorAttemptLesson = u"PoorAttemptLesson";
inline constexpr QStringView averageAttemptLesson = u"AverageAttemptLesson";
inline constexpr QStringView excellentAttemptLesson = u"ExcellentAttemptLesson";
// The sounds of the games.
inline constexpr QStringView fallingTextStart = u"fallingtextstart";
inline constexpr QStringView fallingTextEnd = u"fallingtextend";
inline constexpr QStringView fallingTextCorrectInput = u"fallingtextcorrectinput";
inline constexpr QStringView appreciation = u"appreciation";
inline constexpr QStringView warning = u"warning";
inline constexpr QStringView lessonRestart = u"lessonrestart";
}  // namespace sound_intent

using SoundConfiguration = std::vector<OtherMasterSoundConfigurationTableData>;

// The start tune and the game sounds: the trimmed sound file of the first row whose intent,
// trimmed and lower-cased, is the intent in lower case; empty when no row matches.
QString soundFileForIntent(const SoundConfiguration& sounds, QStringView intent);

// The sounds around lessons. Intents are compared trimmed, letter case counting.
struct SideAudio {
    // The file of the last row of its intent, untrimmed; none without such a row.
    std::optional<QString> subLessonStartSoundFile;
    std::optional<QString> userSignUpSoundFile;
    // The trimmed files of every row of the intent, in stored order.
    QStringList afterPoorAttempt;
    QStringList afterAverageAttempt;
    QStringList afterGoodAttempt;
    bool operator==(const SideAudio&) const = default;
};

SideAudio collectSideAudio(const SoundConfiguration& sounds);

}  // namespace tavrinex
