/*
 * Plays a helper's recording on a lesson player. When the bytes cannot be read or the player
 * reports an error, it logs the failure, drops the armed end step and runs the caller's speech
 * step instead.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/recording_else_speech.h"

#include "platform/diagnostic_log.h"

#include <exception>

namespace tavrinex {

void RecordingElseSpeech::play(const std::shared_ptr<AudioPlayer>& player, const std::function<QByteArray()>& read,
                               std::function<void()> onEnd, const QString& failure, std::function<void()> speakInstead)
{
    // An earlier prompt's end step is dropped, so it cannot run when this recording ends.
    completions_.clear();
    completions_.arm(player, guard_.wrap(std::move(onEnd)));
    const auto fallBack = [this, failure, speakInstead = std::move(speakInstead)] {
        logDeveloper(failure);
        completions_.clear();
        speakInstead();
    };
    try {
        player->play(read(), guard_.wrap([fallBack](const std::optional<AppError>& error) {
                         if (error)
                             fallBack();
                     }));
    } catch (const std::exception& error) {
        logDeveloper(QString::fromUtf8(error.what()));
        fallBack();
    }
}

}  // namespace tavrinex
