#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/instruction_chain.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/task_walk.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/task_walk_through_view_state.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"
#include "platform/scheduler.h"

#include <QString>

#include <chrono>
#include <optional>

namespace tavrinex {

struct LessonServices;

// The four walk-through screens differ only in their title and in the word puzzle's extra save.
struct TaskWalkThroughKind {
    QString title;
    // The word puzzle saves every finished sub-lesson as not completed first, and then the
    // lesson's last one again as completed.
    bool savesNotCompletedFirst = false;

    static TaskWalkThroughKind characterFalling();
    static TaskWalkThroughKind characterInput();
    static TaskWalkThroughKind wordInput();
    static TaskWalkThroughKind wordPuzzle();
};

// Steps through the running sub-lesson's tasks and sub-tasks on "next", playing each instruction
// (spoken without a recording); judges nothing. The last "next" saves the sub-lesson and moves to
// the next sub-lesson's welcome screen, or closes the screen after the lesson's last one.
class TaskWalkThroughController {
public:
    static constexpr std::chrono::milliseconds taskAudioDelay{300};
    // As the screen opens the screen reader names its focused "next" button; the first
    // instructions wait this long after the screen is shown (then the task's own delay), so
    // the recording does not start under that announcement.
    static constexpr std::chrono::milliseconds focusAnnouncementTime{1200};

    TaskWalkThroughController(LessonServices& services, ScreenContext& context, TaskWalkThroughKind kind,
                              ContentFileReader read = courseContentReader());
    ~TaskWalkThroughController();

    TaskWalkThroughController(const TaskWalkThroughController&) = delete;
    TaskWalkThroughController& operator=(const TaskWalkThroughController&) = delete;

    const TaskWalkThroughKind& kind() const { return kind_; }
    Observable<TaskWalkThroughViewState> viewState;

    // Loads and shows the running sub-lesson; false when busy or failed.
    bool init();
    // The screen is shown with "next" focused: the first instructions play after the screen
    // reader's announcement of it. Only the first call counts.
    void onScreenShown();
    void onClickOfNext();
    // The back arrow.
    void onBack();
    void disposeAudioObject();
    // Nothing runs or sounds afterwards.
    void dispose();

private:
    bool fetchTaskAndSubTaskData(const QString& subLessonId);
    void showPosition();
    ShownInstructions shownInstructions() const;
    void finishSubLesson();
    void save(bool completed, std::function<void()> then);

    LessonServices& services_;
    ScreenContext& context_;
    TaskWalkThroughKind kind_;
    LessonPlayers players_;
    SpeechRequester speech_;
    InstructionChain chain_;
    TaskWalk walk_;
    QString subLessonId_;
    bool shown_ = false;
    TimerHandle firstInstructions_;
    bool finished_ = false;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
