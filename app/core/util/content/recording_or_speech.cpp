/*
 * Plays a prompt's recording and falls back to speaking its text when the recording cannot be
 * used, so that whatever waits on the player still sees it complete. Three routes lead to
 * speakInstead: no recording is named, the file cannot be read, or play reports an error. The
 * speech handlers and the play callback hold only a weak pointer to the player, so a player
 * destroyed in the meantime is skipped rather than kept alive.
 */
#include "core/util/content/recording_or_speech.h"

#include "core/util/content/content_file.h"
#include "core/util/content/content_text.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

namespace {

void speakInstead(const std::weak_ptr<AudioPlayer>& player, const std::shared_ptr<TextToSpeech>& speech,
                  const Prompt& prompt)
{
    // Captures the weak pointer, so the speech engine's handlers do not keep the player alive.
    const auto completePlayer = [player] { reportPlayerCompleted(player); };
    // Nothing to say: an engine given no words reports no end, and the step waiting would stall.
    if (contentText(prompt.text).isEmpty()) {
        logDeveloper(QStringLiteral("Given text in play to speech function is empty"));
        completePlayer();
        return;
    }
    // Replaces any completion handler set earlier on this engine.
    speech->setCompletionHandler(completePlayer);
    speech->setErrorHandler([completePlayer](const AppError& error) {
        logDeveloper(QStringLiteral("Speech failed: ") + error.message());
        completePlayer();
    });
    speech->setLanguage(prompt.speechLanguage);
    speech->speak(prompt.text);
}

}  // namespace

void reportPlayerCompleted(const std::weak_ptr<AudioPlayer>& player)
{
    const auto alive = player.lock();
    // A released player is left in its state.
    if (alive && alive->state() != PlayerState::released)
        alive->setPlayerState(PlayerState::completed);
}

void playRecordingOrSpeak(const std::shared_ptr<AudioPlayer>& player, const std::shared_ptr<TextToSpeech>& speech,
                          const Prompt& prompt)
{
    if (!namesRecording(prompt.fileName)) {
        speakInstead(player, speech, prompt);
        return;
    }
    // The file name comes from content and is checked by readContentFile, so a name that is not
    // plain reads as missing and the text is spoken instead.
    const std::optional<QByteArray> recording = readContentFile(prompt.folder, prompt.fileName);
    if (!recording) {
        logDeveloper(QStringLiteral("Recording missing: ") + prompt.fileName);
        speakInstead(player, speech, prompt);
        return;
    }
    // The callback holds a weak pointer, so the player does not keep itself alive through its own
    // callback.
    std::weak_ptr<AudioPlayer> weakPlayer = player;
    player->play(*recording, [weakPlayer, speech, prompt](const std::optional<AppError>& error) {
        // Only a failure is handled here; a successful play is left to the player.
        if (!error)
            return;
        logDeveloper(QStringLiteral("Recording cannot be played: ") + prompt.fileName + QStringLiteral(": ") +
                     error->message());
        speakInstead(weakPlayer, speech, prompt);
    });
}

}  // namespace tavrinex
