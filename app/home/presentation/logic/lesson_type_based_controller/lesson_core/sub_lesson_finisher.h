#pragma once

#include "core/util/routing/screen_context.h"
#include "platform/lifetime_guard.h"

#include <functional>

namespace tavrinex {

// Ends the running sub-lesson, however it ends (its last answer, or skipped): frees the
// keyboard, silences and releases the lesson, removes its key handler, records the sub-lesson
// as completed with zero figures, then opens the next sub-lesson's welcome screen or, after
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
