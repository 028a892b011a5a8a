/*
 * Picks sound files from a course's sound configuration: either one file for a named intent, or
 * all the lesson-side sounds in a single pass.
 */
#include "core/util/configuration/sound_intents.h"

namespace tavrinex {

QString soundFileForIntent(const SoundConfiguration& sounds, QStringView intent)
{
    const QString wanted = intent.toString().toLower();
    for (const auto& sound : sounds)
        if (sound.intent.trimmed().toLower() == wanted)
            return sound.sound_file.trimmed();
    return {};
}

SideAudio collectSideAudio(const SoundConfiguration& sounds)
{
    SideAudio audio;
    for (const auto& sound : sounds) {
        const QString intent = sound.intent.trimmed();
        // Intents differ, so at most one branch applies to a row; the optional fields are
        // reassigned on each match, leaving the last row's file.
        if (intent == sound_intent::subLessonStart)
            audio.subLessonStartSoundFile = sound.sound_file;
        if (intent == sound_intent::userSignsUp)
            audio.userSignUpSoundFile = sound.sound_file;
        if (intent == sound_intent::poorAttemptLesson)
            audio.afterPoorAttempt << sound.sound_file.trimmed();
        if (intent == sound_intent::averageAttemptLesson)
            audio.afterAverageAttempt << sound.sound_file.trimmed();
        if (intent == sound_intent::excellentAttemptLesson)
            audio.afterGoodAttempt << sound.sound_file.trimmed();
    }
    return audio;
}

}  // namespace tavrinex
