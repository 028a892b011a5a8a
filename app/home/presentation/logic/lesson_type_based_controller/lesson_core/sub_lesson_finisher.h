#pragma once

#include "core/util/routing/screen_context.h"
#include "platform/lifetime_guard.h"

#include <QString>

#include <functional>

namespace tavrinex {

// What a sub-lesson's progress record holds: zeros for practice, a test's means.
struct SubLessonFigures {
    double accuracy = 0.0;
    double speed = 0.0;
};

// Ends the running sub-lesson, however it ends (its last answer, or skipped): frees the
// keyboard, silences and releases the lesson, removes its key handler, records the sub-lesson
// (completed when it is the lesson's last) with its figures, then opens the next sub-lesson's
// welcome screen or, after the lesson's last, runs lessonEnd. `record` saves what `finish` would,
// and nothing else, ahead of the end; the end then passes `savedAhead` and saves nothing more.
class SubLessonFinisher {
public:
    using Step = std::function<void()>;
    using LessonEnd = std::function<void(ScreenContext&)>;

    struct Steps {
        Step disposeAudioObject;
        Step stopKeyboardListener;
        LessonEnd lessonEnd;
        SubLessonFigures figures;
        // Whether the lesson's last sub-lesson is recorded here.
        bool savesLastSubLesson = true;
        // Frees the keyboard; empty: at once.
        Step releaseKeyboard;
        // Whether the lesson's last sub-lesson is recorded as completed (the help lesson's is not).
        bool lastCompletes = true;
        // The sub-lesson's record was saved ahead of its end (`record`).
        bool savedAhead = false;
    };

    explicit SubLessonFinisher(ScreenContext& screen) : screen_(screen) {}
    ~SubLessonFinisher() { guard_.release(); }

    SubLessonFinisher(const SubLessonFinisher&) = delete;
    SubLessonFinisher& operator=(const SubLessonFinisher&) = delete;

    void finish(const Steps& steps);
    void record(const Steps& steps);

private:
    // What the end of the running sub-lesson records.
    struct Ending {
        QString subLessonId;
        bool lastSubLesson = false;
        bool saved = false;
        bool completed = false;
    };
    static Ending endingOf(const Steps& steps);
    static void save(const Ending& ending, const SubLessonFigures& figures, std::function<void()> completion);

    ScreenContext& screen_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
