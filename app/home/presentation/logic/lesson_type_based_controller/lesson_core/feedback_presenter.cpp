/*
 * present stops the instruction players and, after messageDelay, opens the right or wrong dialog
 * bound to the feedback player, then plays a randomly drawn message. playMessage draws a text and
 * a recording independently. When the recording is missing or fails, the text is spoken instead,
 * and the failure setting decides whether the player is marked completed by hand. The dialog
 * observes that state. The two timers and the guard let dispose stop anything still pending.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_presenter.h"

#include "core/util/content/content_text.h"
#include "core/util/dialogs/lesson_dialogs.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"
#include "platform/diagnostic_log.h"

#include <exception>

namespace tavrinex {

FeedbackPresenter::FeedbackPresenter(LessonServices& services, LessonPlayers& players, SpeechRequester& speech,
                                     FeedbackSettings settings)
    : services_(services), players_(players), speech_(speech), settings_(std::move(settings))
{
}

void FeedbackPresenter::dispose()
{
    guard_.release();
    message_.cancel();
    requested_.cancel();
}

void FeedbackPresenter::present(bool isRight, std::function<void()> onClosed)
{
    if (guard_.isReleased())
        return;
    players_.stop(LessonPlayer::task);
    players_.stop(LessonPlayer::subTask);
    const auto image = isRight ? QStringLiteral("images/right.png") : QStringLiteral("images/wrong.png");
    // Only the latest present opens a dialog; an earlier one still waiting is dropped.
    message_.cancel();
    message_ = services_.scheduler.runAfter(
        messageDelay, guard_.wrap([this, isRight, image, onClosed = std::move(onClosed)]() mutable {
            // Evaluation is marked as in progress only when the dialog actually opens.
            Constants::evaluationInProgress = true;
            // The dialog listens to the player before the message starts, so even a message that
            // ends at once closes it.
            services_.dialogs.showRightWrong(image, players_.get(LessonPlayer::rightWrong), isRight,
                                             std::move(onClosed));
            playMessage(isRight);
        }));
}

void FeedbackPresenter::playMessage(bool isRight)
{
    const auto& messages = isRight ? settings_.right : settings_.wrong;
    const auto player = players_.get(LessonPlayer::rightWrong);
    // failed: a recording was named but could not be played.
    const auto speak = [this, player](const std::optional<QString>& text, bool failed = true) {
        if (text)
            speech_.speak({contentText(*text), {}, player});
        const auto markCompleted = [player] {
            if (player && player->state() != PlayerState::released)
                player->setPlayerState(PlayerState::completed);
        };
        if (settings_.failure == FeedbackFailure::markWhenRequested) {
            if (!text)
                return markCompleted();
            requested_ = services_.scheduler.runAfter(settings_.requestWait, guard_.wrap(markCompleted));
        } else if (failed && settings_.failure == FeedbackFailure::markWhenSpeechStarts) {
            markCompleted();
        }
    };
    std::optional<QString> text;
    try {
        // With no texts, the catch calls speak with no text, so nothing is spoken. Under
        // markWhenRequested the player is then marked completed at once.
        if (messages.texts.isEmpty())
            throw AppError(QStringLiteral("No feedback message"));
        text = messages.texts.at(qsizetype(services_.random.nextIndex(messages.texts.size())));
        // With texts but no recordings, the drawn text is spoken from the catch.
        if (messages.audios.isEmpty())
            throw AppError(QStringLiteral("No feedback recording"));
        const auto audio = messages.audios.at(qsizetype(services_.random.nextIndex(messages.audios.size())));
        if (!namesRecording(audio))
            return speak(text, false);
        // A feedback player that is not live plays nothing and nothing is spoken.
        if (!players_.isLive(LessonPlayer::rightWrong))
            return;
        player->play(settings_.read(settings_.audioFolder, audio),
                     guard_.wrap([speak, text](const std::optional<AppError>& error) {
                         // A playback error speaks the drawn text as a failed recording.
                         if (error)
                             speak(text);
                     }));
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Feedback message failed: ") + QString::fromUtf8(error.what()));
        speak(text);
    }
}

}  // namespace tavrinex
