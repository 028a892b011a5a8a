#pragma once

#include "platform/clock.h"
#include "platform/scheduler.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace tavrinex {

// Tells a double press from single presses. A sequence starts with a press a whole window or
// more after the last recorded press, or with another key; the second press of the same key
// inside the window is the double press: it cancels its own pending evaluation and clears
// executeWork, so the first press's evaluation judges nothing either. Later presses of the sequence do
// nothing of their own.
class TapTracker {
public:
    static constexpr std::chrono::milliseconds lessonWindow{1500};

    explicit TapTracker(const Clock& clock, std::chrono::milliseconds window = lessonWindow);

    // Records a press; gives the key identity when it completes a double press.
    std::optional<QString> press(const QString& keyCode, const TimerHandle& pendingEvaluation);

    // Forgets the keys, as after the help-keys screen: the next press starts afresh.
    void reset();

    // True while a single press may still be judged by its pending evaluation.
    bool executeWork() const { return executeWork_; }
    // Commands that are never judged clear it.
    void setExecuteWork(bool executeWork) { executeWork_ = executeWork; }

    const QString& currentKeycode() const { return currentKeycode_; }
    const QString& previousKeycode() const { return previousKeycode_; }

private:
    std::int64_t nowMilliseconds() const;

    const Clock& clock_;
    std::chrono::milliseconds window_;
    std::int64_t lastTap_;
    int tapCount_ = 0;
    QString currentKeycode_;
    QString previousKeycode_;
    bool firstKeyAfterReset_ = true;
    bool executeWork_ = true;
};

}  // namespace tavrinex
