#pragma once

#include "platform/lifetime_guard.h"
#include "platform/work_queue.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace tavrinex {

class Scheduler;

// A sound decoded into the device's format, ready to play; null when decoding failed.
using DecodedSound = std::shared_ptr<Mix_Chunk>;

// The application's one audio device (SDL2_mixer), shared by every player and the speech engine.
// Works with SDL's "dummy" driver when there is no sound device. Only one may exist at a time.
// All calls are made on the UI thread; results and ends of playback come back through the
// scheduler.
class SdlAudioOutput {
public:
    using Decoded = std::function<void(DecodedSound sound, const QString& error)>;
    using ChannelId = int;

    explicit SdlAudioOutput(Scheduler& scheduler);
    ~SdlAudioOutput();

    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Decodes an MP3 or WAV file off the UI thread.
    void decode(QByteArray bytes, Decoded decoded);
    // Starts a decoded sound; `reachedEnd` runs when it has played to its end, never when halted.
    // Throws AppError when the device is not open or every channel is busy.
    ChannelId start(DecodedSound sound, std::function<void()> reachedEnd);
    void halt(ChannelId channel);

private:
    struct Channel {
        DecodedSound sound;  // null when the channel is free
        std::function<void()> reachedEnd;
        bool halted = false;
    };

    static void onChannelFinished(int channel);
    void channelFinished(int channel);

    Scheduler& scheduler_;
    bool open_ = false;
    QString openError_;
    std::vector<Channel> channels_;
    std::unique_ptr<WorkQueue> decoder_;  // stopped before the device closes
    LifetimeGuard guard_;
};

}  // namespace tavrinex
