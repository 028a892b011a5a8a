/*
 * Drives a walk-through screen. init reads the running sub-lesson's server id from the session
 * constants and loads its tasks into walk_. Each "next" advances walk_, republishes viewState and
 * replays instructions through chain_. chain_ reads what to speak back from viewState through
 * shownInstructions, so showPosition has to set the state before any play call. The first playback
 * is scheduled from onScreenShown, and the final "next" saves progress and then either opens the
 * next sub-lesson's welcome screen or pops.
 */
#include "home/presentation/logic/lesson_type_based_controller/game_type_controller/task_walk_through_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_tasks.h"
#include "platform/diagnostic_log.h"
#include "platform/error_text.h"
#include "platform/navigator.h"

namespace tavrinex {

TaskWalkThroughKind TaskWalkThroughKind::characterFalling() { return {QStringLiteral("CharacterFalling")}; }
TaskWalkThroughKind TaskWalkThroughKind::characterInput() { return {QStringLiteral("CharacterInput")}; }
TaskWalkThroughKind TaskWalkThroughKind::wordInput() { return {QStringLiteral("WordInput")}; }
// Only this kind sets savesNotCompletedFirst, which sends finishSubLesson down its two-save path.
TaskWalkThroughKind TaskWalkThroughKind::wordPuzzle() { return {QStringLiteral("WordPuzzle"), true}; }

// chain_ is built from players_ and speech_, which the header declares before it, so both exist
// here. It waits taskAudioDelay before a task recording and pulls the instructions through
// shownInstructions, so it speaks whatever viewState holds at the moment it plays.
TaskWalkThroughController::TaskWalkThroughController(LessonServices& services, ScreenContext& context,
                                                     TaskWalkThroughKind kind, ContentFileReader read)
    : services_(services),
      context_(context),
      kind_(std::move(kind)),
      players_(services.audioPlayers, {LessonPlayer::task, LessonPlayer::subTask}),
      speech_(services.scheduler, services.speech, courseSpeechSettings()),
      chain_(services, players_, speech_,
             InstructionChainSettings{.taskFolder = Constants::getTaskInstructionsFilePath(),
                                      .subTaskFolder = Constants::getSubTaskInstructionsFilePath(),
                                      .read = std::move(read),
                                      .taskDelay = taskAudioDelay,
                                      .stopSubTaskPlayerFirst = true,
                                      .spokenTaskLeadsOn = false},
             [this] { return shownInstructions(); })
{
}

// Releases the guard and silences every player, so no scheduled callback reaches a destroyed
// controller.
TaskWalkThroughController::~TaskWalkThroughController() { dispose(); }

bool TaskWalkThroughController::init()
{
    // The session list is copied. An index past its end leaves the id empty, and the fetch still
    // runs with that empty id.
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    subLessonId_ = index < subLessons.size() ? subLessons[index].serverId : QString();
    return fetchTaskAndSubTaskData(subLessonId_);
}

bool TaskWalkThroughController::fetchTaskAndSubTaskData(const QString& subLessonId)
{
    // A second call while a load is running returns false and leaves the state untouched.
    if (viewState.value().loading) {
        logDeveloper(QStringLiteral("fetchTaskAndSubTaskData :- Already busy in fetching task and subtask data"));
        return false;
    }
    // Fields not named here take their defaults, so loadedOk reads as its default until the load
    // ends.
    viewState.set({.started = true, .loading = true});
    try {
        // A later task without sub-tasks would have nothing to show: it is left out.
        walk_ = loadSubLessonTasks(*services_.repository, subLessonId, TaskWithoutSubTasks::skippedAfterTheFirst);
    } catch (...) {
        // With loadedOk false, onScreenShown schedules nothing and onClickOfNext ignores every
        // press.
        viewState.set({.started = true, .loadedOk = false});
        logDeveloper(QStringLiteral("Exception accur in fetchTaskAndSubTaskData ") + errorText(std::current_exception()));
        return false;
    }
    // On success this replaces the loading state, so loading is cleared again.
    showPosition();
    return true;
}

void TaskWalkThroughController::onScreenShown()
{
    // shown_ is set even when loading failed, so a later call never retries the first playback.
    if (shown_)
        return;
    shown_ = true;
    if (!viewState.value().loadedOk)
        return;
    // The recording waits for the screen reader to name the focused button rather than speaking
    // under it; without a screen reader it only starts a little later.
    firstInstructions_ = services_.scheduler.runAfter(focusAnnouncementTime,
                                                      guard_.wrap([this] { chain_.playTaskAndSubTask(); }));
}

void TaskWalkThroughController::showPosition()
{
    TaskWalkThroughViewState state{.started = true, .loadedOk = true};
    // The task is shown only on a task's first sub-task. On a later sub-task the new state has no
    // task, and shownInstructions then offers only the sub-task.
    if (walk_.isFirstSubTask() && walk_.task())
        state.task = *walk_.task();
    if (walk_.subTask())
        state.subTask = *walk_.subTask();
    viewState.set(std::move(state));
}

ShownInstructions TaskWalkThroughController::shownInstructions() const
{
    const TaskWalkThroughViewState& state = viewState.value();
    ShownInstructions shown;
    if (state.task)
        shown.task = SpokenInstruction{state.task->instruction, state.task->instructionAudio};
    if (state.subTask)
        shown.subTask = SpokenInstruction{state.subTask->instruction, state.subTask->instructionAudio};
    return shown;
}

void TaskWalkThroughController::onClickOfNext()
{
    // finished_ stops a second "next" from saving and navigating twice.
    if (finished_ || !viewState.value().loadedOk)
        return;
    // A first playback still waiting is cancelled so it cannot start over the new position.
    firstInstructions_.cancel();
    players_.stop(LessonPlayer::task);
    players_.stop(LessonPlayer::subTask);
    switch (walk_.nextCase()) {
    case WalkCase::nextSubTask:
        walk_.advance();
        showPosition();
        // Within one task the view holds no task any more, so only the sub-task instruction is
        // played.
        chain_.playSubTask();
        return;
    case WalkCase::nextTask:
        walk_.advance();
        showPosition();
        // A new task's first sub-task shows the task again, so both instructions play.
        chain_.playTaskAndSubTask();
        return;
    case WalkCase::lastSubTask:
        finishSubLesson();
        return;
    }
}

void TaskWalkThroughController::finishSubLesson()
{
    finished_ = true;
    disposeAudioObject();
    // For example, at index 2 of a three-item list 3 < 3 is false, so this is the lesson's last
    // sub-lesson and the screen pops.
    const bool anotherFollows = std::size_t(Constants::currentSubLessonIndex) + 1 < Constants::subLessonList.size();
    const auto moveOn = [this, anotherFollows] {
        if (anotherFollows) {
            // The index moves on before the next sub-lesson's welcome screen is built.
            Constants::currentSubLessonIndex += 1;
            context_.navigator.pushReplacement(LessonScreens::buildWelcomeScreenForNextSubLesson(context_));
        } else {
            context_.navigator.pop();
        }
    };
    // Other kinds save once: as completed only when no sub-lesson follows.
    if (!kind_.savesNotCompletedFirst) {
        save(!anotherFollows, {});
        return moveOn();
    }
    // The completed record comes after the not-completed one, also on the server.
    std::function<void()> saveCompleted;
    // On the last sub-lesson the completed save is passed as the callback of the not-completed
    // save, so it runs only after that save.
    if (!anotherFollows)
        saveCompleted = [subLessonId = subLessonId_] {
            CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(true, subLessonId, 0, 0, 0, [] {});
        };
    save(false, std::move(saveCompleted));
    // Navigation does not wait for either save.
    moveOn();
}

void TaskWalkThroughController::save(bool completed, std::function<void()> then)
{
    // An empty callback is replaced by a no-op, so the progress call always receives a callable.
    if (!then)
        then = [] {};
    CommonFunctionUtil::shared().saveCurrentUserProgressOnServerAndDatabase(completed, subLessonId_, 0, 0, 0,
                                                                            std::move(then));
}

void TaskWalkThroughController::onBack()
{
    disposeAudioObject();
    context_.navigator.pop();
}

void TaskWalkThroughController::disposeAudioObject()
{
    firstInstructions_.cancel();
    chain_.dispose();
    players_.releaseAll();
    speech_.stop();
}

void TaskWalkThroughController::dispose()
{
    // The guard is released first so already scheduled wrapped callbacks do nothing. speech_ is
    // disposed only here, so disposeAudioObject alone leaves speech usable.
    guard_.release();
    disposeAudioObject();
    speech_.dispose();
}

}  // namespace tavrinex
