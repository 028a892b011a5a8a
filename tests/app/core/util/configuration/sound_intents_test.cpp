/*
 * Tests two readers of sound configuration rows. soundFileForIntent matches an intent in any case
 * and ignores blanks, returning the first matching row's trimmed file or empty text.
 * collectSideAudio trims intents but compares their case exactly, gathering the sub-lesson start
 * sound, the attempt-grade lists and the sign-up sound.
 */
#include "core/util/configuration/sound_intents.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

OtherMasterSoundConfigurationTableData sound(const QString& intent, const QString& file)
{
    return {.intent = intent, .sound_file = file};
}

TEST(SoundIntents, StartTuneAndGameSoundsIgnoreCaseAndBlanksAndTakeTheFirstRow)
{
    const SoundConfiguration sounds{sound(" AppStart ", " tune.mp3 "), sound("appstart", "second.mp3"),
                                    sound("FallingTextStart", "clock.mp3"), sound("warning", "")};
    // The padded first row wins over the later "appstart" row, and its file comes back trimmed.
    EXPECT_EQ(soundFileForIntent(sounds, sound_intent::appStart), "tune.mp3");
    EXPECT_EQ(soundFileForIntent(sounds, sound_intent::fallingTextStart), "clock.mp3");
    EXPECT_EQ(soundFileForIntent(sounds, u"FALLINGTEXTSTART"), "clock.mp3");
    // A matching row with an empty file gives the same empty text as having no row, or no rows at
    // all.
    EXPECT_EQ(soundFileForIntent(sounds, sound_intent::warning), "");
    EXPECT_EQ(soundFileForIntent(sounds, sound_intent::lessonRestart), "");
    EXPECT_EQ(soundFileForIntent({}, sound_intent::appStart), "");
}

TEST(SoundIntents, SideAudioComparesCaseAndKeepsTheLastStartSoundUntrimmed)
{
    const SideAudio audio = collectSideAudio({
        sound("SubLessonStart", "first.mp3"),
        sound(" SubLessonStart ", " last.mp3 "),
        sound("SublessonStart", "wrong case.mp3"),
        sound("PoorAttemptLesson", " poor1.mp3 "),
        sound("ExcellentAttemptLesson", "good.mp3"),
        sound("PoorAttemptLesson", "poor2.mp3"),
        sound("averageattemptlesson", "wrong case.mp3"),
    });
    // Each later SubLessonStart row replaces the earlier one, and its file is kept with its
    // blanks. The attempt lists are trimmed and kept in row order. The rows whose intent differs
    // only in case do not count.
    EXPECT_EQ(audio, (SideAudio{" last.mp3 ", std::nullopt, {"poor1.mp3", "poor2.mp3"}, {}, {"good.mp3"}}));
    EXPECT_EQ(collectSideAudio({sound("UserSignsUp", "welcome.mp3")}).userSignUpSoundFile, "welcome.mp3");
}

}  // namespace
