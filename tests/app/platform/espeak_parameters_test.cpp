/*
 * Checks that toEspeakParameters maps lesson rate, pitch and volume onto espeak's scales, clamped
 * to espeak's limits. It also checks that espeakVoiceFor maps course locales to espeak voice
 * names, accepting "_" as well as "-".
 */
#include "platform/espeak_parameters.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

TEST(EspeakParametersTest, LessonSettingsMapOntoEspeakScales)
{
    struct Case {
        double rate, pitch, volume;
        EspeakParameters expected;
    };
    // The expected values fit rate × 350, pitch × 50 and volume × 100, clamped to 80–450, 0–100
    // and 0–200; for example, 0.3 gives 105.
    const Case cases[] = {
        {0.5, 1.0, 1.0, {175, 50, 100}},  // the engine's defaults
        {0.3, 1.0, 1.0, {105, 50, 100}},  // single characters, slower
        {0.5, 1.1, 1.0, {175, 55, 100}},
        {0.0, 0.0, 0.0, {80, 0, 0}},      // clamped to espeak's slowest rate
        {2.0, 3.0, 5.0, {450, 100, 200}},  // and to its highest values
    };
    for (const Case& c : cases)
        EXPECT_EQ(toEspeakParameters(c.rate, c.pitch, c.volume), c.expected) << c.rate << " " << c.pitch;
}

TEST(EspeakParametersTest, CourseLocalesNameEspeakVoices)
{
    const std::pair<QString, QString> cases[] = {
        {"hi-IN", "hi"}, {"mr-IN", "mr"}, {"en-US", "en-us"}, {"de-DE", "de"}, {"kn-IN", "kn"}, {"en_US", "en-us"},
    };
    for (const auto& [locale, voice] : cases)
        EXPECT_EQ(espeakVoiceFor(locale), voice) << locale.toStdString();
}

}  // namespace
}  // namespace tavrinex
