/*
 * Closes the right/wrong picture on whichever comes first: the five-second timer, or the feedback
 * player reaching completed. It releases the lesson flags as it does. build arms both and wraps
 * each callback in guard_. close does its work at most once, guarded by isClosed_.
 */
#include "core/util/dialogs/right_wrong_dialog_controller.h"

#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

RightWrongDialogController::RightWrongDialogController(Scheduler& scheduler, std::shared_ptr<AudioPlayer> audioPlayer,
                                                       std::optional<bool> isRightAnswer,
                                                       std::function<void()> closeRoute)
    : scheduler_(scheduler),
      audioPlayer_(std::move(audioPlayer)),
      isRightAnswer_(isRightAnswer),
      closeRoute_(std::move(closeRoute))
{
}

RightWrongDialogController::~RightWrongDialogController()
{
    guard_.release();
    // Every timer from every build is cancelled, not only the last one armed.
    for (const TimerHandle& timer : timers_)
        timer.cancel();
}

void RightWrongDialogController::build()
{
    const TimerHandle timer = scheduler_.runAfter(std::chrono::seconds(5), guard_.wrap([this] { close(); }));
    timers_.push_back(timer);
    if (!audioPlayer_)
        return;
    // heard is shared by the listener's copies, so a second completed state does nothing more.
    auto heard = std::make_shared<bool>(false);
    listeners_.push_back(audioPlayer_->onPlayerStateChanged(guard_.wrap([this, timer, heard](PlayerState state) {
        if (*heard || state != PlayerState::completed)
            return;
        *heard = true;
        logDeveloper(QStringLiteral("Right wrong player state changed"));
        close();
        // Cancelling after close stops the timer from firing later. If the timer fires first
        // instead, isClosed_ makes the later completion a no-op.
        timer.cancel();
    })));
}

void RightWrongDialogController::close()
{
    if (isClosed_)
        return;
    isClosed_ = true;
    // After a wrong answer the learner may try again; after a right one, or an unjudged key,
    // the lesson controller releases the keyboard itself.
    if (isRightAnswer_ == false)
        Constants::keyboardBlocked = false;
    Constants::evaluationInProgress = false;
    closeRoute_();
}

}  // namespace tavrinex
