#pragma once

#include "platform/audio_player.h"
#include "platform/text_to_speech.h"

#include <QString>

#include <memory>

namespace tavrinex {

// An instruction or feedback prompt: a recording of the course content and the text it says.
struct Prompt {
    QString folder;    // content folder path, ending with a backslash
    QString fileName;  // "null" (any letter case) when the prompt has no recording
    QString text;
    QString speechLanguage;  // "hi-IN", "en-US", ...
};

// Plays the prompt's recording on `player`. When it has none, is missing or cannot be played, the
// text is spoken on `speech` (whose completion and error handlers this takes over) and `player`
// is reported completed once the speech has ended or failed, so whatever waits for the player
// goes on. A prompt without text (empty or "null") reports `player` completed at once.
void playRecordingOrSpeak(const std::shared_ptr<AudioPlayer>& player, const std::shared_ptr<TextToSpeech>& speech,
                          const Prompt& prompt);

// Reports player completed, as the end of its sound would, unless it is gone or released.
void reportPlayerCompleted(const std::weak_ptr<AudioPlayer>& player);

}  // namespace tavrinex
