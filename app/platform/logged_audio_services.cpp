/*
 * Each create call asks the wrapped factory for a new object and wraps it in its logging
 * counterpart.
 */
#include "platform/logged_audio_services.h"

#include "platform/logged_audio_player.h"
#include "platform/logged_text_to_speech.h"

namespace tavrinex {

LoggedAudioServices::LoggedAudioServices(AudioPlayerFactory& players, TextToSpeechFactory& speech, SoundLog& log)
    : players_(players), speech_(speech), log_(log)
{
}

std::shared_ptr<AudioPlayer> LoggedAudioServices::createPlayer()
{
    // The log is held by reference, so it must outlive every object made here.
    return std::make_shared<LoggedAudioPlayer>(players_.createPlayer(), log_);
}

std::shared_ptr<TextToSpeech> LoggedAudioServices::createSpeech()
{
    return std::make_shared<LoggedTextToSpeech>(speech_.createSpeech(), log_);
}

}  // namespace tavrinex
