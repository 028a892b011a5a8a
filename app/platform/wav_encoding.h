#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace tavrinex {

// A WAV file of 16-bit mono samples, as the audio output reads it from memory.
QByteArray encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace tavrinex
