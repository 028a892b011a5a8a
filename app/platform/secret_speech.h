#pragma once

#include <QString>

namespace tavrinex {

class TextToSpeech;

// A speech handle that records its requests (the sound log) and so must be told which text is
// secret (a password's characters): it records a placeholder for it instead.
class SecretSpeech {
public:
    virtual ~SecretSpeech() = default;
    virtual void speakSecret(const QString& text) = 0;
};

// Speaks `text` as a secret on a handle that records, plainly on any other.
void speakSecretly(TextToSpeech& speech, const QString& text);

}  // namespace tavrinex
