#pragma once

#include <functional>
#include <utility>

namespace tavrinex {

// The application's single speech output: one speaker at a time. A new speaker silences the
// previous one; silence() quiets whoever speaks. UI thread only.
class SpeechOutput {
public:
    void take(const void* speaker, std::function<void()> silenceSpeaker)
    {
        if (speaker_ != speaker)
            silence();
        speaker_ = speaker;
        silenceSpeaker_ = std::move(silenceSpeaker);
    }

    void leave(const void* speaker)
    {
        if (speaker_ == speaker) {
            speaker_ = nullptr;
            silenceSpeaker_ = nullptr;
        }
    }

    void silence()
    {
        speaker_ = nullptr;
        if (auto silenceSpeaker = std::exchange(silenceSpeaker_, nullptr))
            silenceSpeaker();
    }

private:
    const void* speaker_ = nullptr;
    std::function<void()> silenceSpeaker_;
};

}  // namespace tavrinex
