/*
 * Writes a 44-byte little-endian header with RIFF, fmt and data chunks, then the samples.
 */
#include "platform/wav_encoding.h"

#include <QDataStream>
#include <QIODevice>

namespace tavrinex {

QByteArray encodeWav(const std::vector<std::int16_t>& samples, int sampleRate)
{
    constexpr quint16 channels = 1;
    constexpr quint16 bitsPerSample = 16;
    constexpr quint16 blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<quint32>(samples.size() * blockAlign);

    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // This counts every byte after these first 8: 36 of header plus the data. 1000 samples give
    // 2000 data bytes, 2036 here and a 2044-byte file.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // In order: fmt chunk size 16, format 1 (PCM), channels, rate, byte rate (22050 Hz gives
    // 44100), block align, bits.
    out << quint32(16) << quint16(1) << channels << quint32(sampleRate) << quint32(sampleRate * blockAlign)
        << blockAlign << bitsPerSample;
    out.writeRawData("data", 4);
    out << dataSize;
    for (std::int16_t sample : samples)
        out << qint16(sample);
    return wav;
}

}  // namespace tavrinex
