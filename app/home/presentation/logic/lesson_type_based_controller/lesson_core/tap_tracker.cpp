/*
 * Classifies key presses against a clock: press compares each key with the one before it and the
 * time since the last recorded press, and reset makes the next press start a fresh sequence.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"

#include "platform/diagnostic_log.h"

namespace tavrinex {

// lastTap_ starts at construction, yet a first press inside the window is no double: tapCount_
// starts at 0, so that press only brings it to 1.
TapTracker::TapTracker(const Clock& clock, std::chrono::milliseconds window)
    : clock_(clock), window_(window), lastTap_(nowMilliseconds())
{
}

std::int64_t TapTracker::nowMilliseconds() const
{
    return std::chrono::floor<std::chrono::milliseconds>(clock_.now().time_since_epoch()).count();
}

std::optional<QString> TapTracker::press(const QString& keyCode, const TimerHandle& pendingEvaluation)
{
    previousKeycode_ = firstKeyAfterReset_ ? keyCode : currentKeycode_;
    currentKeycode_ = keyCode;
    firstKeyAfterReset_ = false;

    const auto now = nowMilliseconds();
    // With the 1500 ms lesson window, the same key at 0 and 800 ms is a double; a third at 1400 ms
    // only raises the count, as lastTap_ stayed at 0; at 1600 ms a new sequence starts.
    if (now - lastTap_ >= window_.count()) {
        executeWork_ = true;
        tapCount_ = 1;
    } else if (currentKeycode_ == previousKeycode_) {
        if (++tapCount_ == 2) {
            // The window of a third press still counts from the first.
            pendingEvaluation.cancel();
            executeWork_ = false;
            logDeveloper(QStringLiteral("Double Tap of this key recognised"));
            return currentKeycode_;
        }
    } else {
        executeWork_ = true;
        tapCount_ = 1;
    }
    lastTap_ = now;
    return std::nullopt;
}

void TapTracker::reset()
{
    firstKeyAfterReset_ = true;
    tapCount_ = 0;
    previousKeycode_.clear();
    currentKeycode_.clear();
}

}  // namespace tavrinex
