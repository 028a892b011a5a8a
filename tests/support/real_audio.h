#pragma once

#include "platform/qt_scheduler.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_audio_player.h"
#include "platform/wav_encoding.h"
#include "support/event_loop_wait.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace tavrinex::testing {

// A WAV file of a 660 Hz tone lasting `length`.
inline QByteArray toneWav(std::chrono::milliseconds length)
{
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * length.count() / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 660 * double(i) / rate));
    return encodeWav(samples, rate);
}

// The real audio stack on the Qt event loop (tests run it on SDL's "dummy" driver).
struct RealAudio {
    QtScheduler scheduler;
    SdlAudioOutput output{scheduler};
    SdlAudioPlayerFactory players{output};

    // Plays `sound` to its end on a player of its own, then a short tone after it; false when
    // either fails or the deadline passes. Started once another sound was stopped or dropped, it
    // ends only after that sound would have ended, and after the end that sound would have
    // reported has been delivered: the output decodes in order and plays every channel at one
    // pace, and the tone starts only after the end of `sound` was seen. This is how a test shows
    // that something does not happen without waiting for a fixed time.
    bool playPast(const QByteArray& sound)
    {
        for (const QByteArray& bytes : {sound, toneWav(std::chrono::milliseconds(50))}) {
            const std::shared_ptr<AudioPlayer> witness = players.createPlayer();
            bool failed = false;
            witness->play(bytes, [&failed](const std::optional<AppError>& error) { failed = error.has_value(); });
            if (!waitUntil([&] { return failed || witness->state() == PlayerState::completed; }) || failed)
                return false;
        }
        return true;
    }
};

}  // namespace tavrinex::testing
