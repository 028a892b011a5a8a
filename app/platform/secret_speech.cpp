/*
 * Sends a secret text to speakSecret on speech objects that also implement SecretSpeech, and to
 * plain speak on any other.
 */
#include "platform/secret_speech.h"

#include "platform/text_to_speech.h"

namespace tavrinex {

void speakSecretly(TextToSpeech& speech, const QString& text)
{
    if (auto* recording = dynamic_cast<SecretSpeech*>(&speech))
        recording->speakSecret(text);
    else
        speech.speak(text);
}

}  // namespace tavrinex
