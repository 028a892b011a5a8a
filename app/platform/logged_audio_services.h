#pragma once

#include "platform/audio_player.h"
#include "platform/text_to_speech.h"

namespace tavrinex {

class SoundLog;

// The application's players and speech handles, each writing its requests to the sound log
// (LoggedAudioPlayer, LoggedTextToSpeech) before handing them to the ones `players` and `speech`
// make.
class LoggedAudioServices final : public AudioPlayerFactory, public TextToSpeechFactory {
public:
    LoggedAudioServices(AudioPlayerFactory& players, TextToSpeechFactory& speech, SoundLog& log);

    std::shared_ptr<AudioPlayer> createPlayer() override;
    std::shared_ptr<TextToSpeech> createSpeech() override;

private:
    AudioPlayerFactory& players_;
    TextToSpeechFactory& speech_;
    SoundLog& log_;
};

}  // namespace tavrinex
