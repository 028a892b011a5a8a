#pragma once

#include <QString>

namespace tavrinex {

// The speech settings the application uses (rate 0.5 normal, pitch 1.0 normal, volume 0 to 1),
// on espeak-ng's own scales.
struct EspeakParameters {
    int wordsPerMinute = 175;
    int pitch = 50;   // 0 to 100
    int volume = 100;  // 0 to 200, 100 normal

    bool operator==(const EspeakParameters&) const = default;
};

EspeakParameters toEspeakParameters(double rate, double pitch, double volume);

// The espeak-ng voice for a locale ("hi-IN" -> "hi", "en-US" -> "en-us").
QString espeakVoiceFor(const QString& locale);

}  // namespace tavrinex
