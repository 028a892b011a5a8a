#pragma once

#include "core/util/routing/screen_context.h"
#include "platform/lifetime_guard.h"

#include <functional>

namespace tavrinex {

// Ends the running sub-lesson, however it ends (its last answer, or skipped): frees the
// keyboard, silences and releases the lesson, removes its key handler, records the sub-lesson
// with zero figures (completed when it is the lesson's last), then opens the next sub-lesson's welcome screen or, after
// the lesson's last, runs lessonEnd.
class SubLessonFinisher {
public:
    using Step = std::function<void()>;
    using LessonEnd = std::function<void(ScreenContext&)>;

    struct Steps {
        Step disposeAudioObject;
        Step stopKeyboardListener;
        LessonEnd lessonEnd;
        // Whether the next screen waits until the progress is saved.
        bool saveAwaited = true;
        // Whether the lesson's last sub-lesson is recorded as completed (the help lesson's is not).
        bool lastCompletes = true;
    };

    explicit SubLessonFinisher(ScreenContext& screen) : screen_(screen) {}
    ~SubLessonFinisher() { guard_.release(); }

    SubLessonFinisher(const SubLessonFinisher&) = delete;
    SubLessonFinisher& operator=(const SubLessonFinisher&) = delete;

    void finish(const Steps& steps);

private:
    ScreenContext& screen_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
