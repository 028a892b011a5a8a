#pragma once

#include "platform/audio_player.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex {

// The dialogs a lesson controller opens, without building a widget. Each completion runs once,
// on the UI thread, when its dialog has closed, also when other code removed it.
class LessonDialogs {
public:
    virtual ~LessonDialogs() = default;

    // The right or wrong picture (an application asset, "images/right.png") while the feedback
    // audio plays on feedbackPlayer: it closes itself when that player completes or after five
    // seconds, clearing evaluationInProgress and, when isRightAnswer is false, keyboardBlocked.
    virtual void showRightWrong(const QString& imagePath, std::shared_ptr<AudioPlayer> feedbackPlayer,
                                std::optional<bool> isRightAnswer, std::function<void()> onClosed) = 0;

    // The message titled "Success" or "Alert", with one "Okay" that closes it; neither Escape
    // nor a click outside does.
    virtual void showAlert(const QString& message, bool isSuccess, std::function<void()> onClosed) = 0;

    // Asks the learner to take someone's help. "Ok" or the key-up of Escape closes it with true,
    // which clears evaluationInProgress before onResult runs; removed any other way it gives false.
    void showTooManyAttempts(std::function<void(bool closedByLearner)> onResult);

protected:
    virtual void openTooManyAttempts(std::function<void(bool closedByLearner)> onResult) = 0;
};

}  // namespace tavrinex
