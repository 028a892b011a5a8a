#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/character_voice.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/feedback_presenter.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/instruction_chain.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_settings.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_type_policy.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_finisher.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/tap_tracker.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/task_walk.h"
#include "home/presentation/logic/shortcut_keys_implementation.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"
#include "platform/key_event.h"
#include "platform/lifetime_guard.h"

#include <functional>
#include <memory>

namespace tavrinex {

// What the screen lends its controller: adding and removing its key handler.
struct LessonScreenCallbacks {
    std::function<void()> startKeyboardListener;
    std::function<void()> stopKeyboardListener;
};

// The verdict on an answer.
enum class Judgement {
    right,
    wrong,
    // Wrong, but not counted towards the too-many-attempts dialog.
    wrongUncounted,
    // Right, leaving the wrong-attempt count and the idle timer as they are.
    rightUncounted,
    // Neither: the type has answered the key itself and set the keyboard flags.
    handled,
};

// How a new record relates to the one before: the type's own fields start afresh with a new
// record, and are carried over by a success record.
enum class RecordChange { fresh, success };

// The lesson-controller skeleton every lesson type stands on: loading the sub-lesson's tasks,
// the key handling, the instructions, judging an answer with its feedback, the walk through
// tasks and sub-tasks, and the end of the sub-lesson. A type gives it a LessonTypePolicy and
// overrides the few hooks below; its view state comes from LessonController<Extra>.
//
// The players exist from construction on; `init` (run by the screen once it is built) loads the
// running sub-lesson. After disposeAudioObject nothing the controller scheduled runs or sounds.
class LessonSkeleton {
public:
    LessonSkeleton(LessonServices& services, ScreenContext& screen, LessonTypePolicy policy, LessonSettings settings);
    virtual ~LessonSkeleton();

    LessonSkeleton(const LessonSkeleton&) = delete;
    LessonSkeleton& operator=(const LessonSkeleton&) = delete;

    void attachScreen(LessonScreenCallbacks callbacks);
    // Resets the counters and loads the running sub-lesson (Constants::subLessonList at
    // currentSubLessonIndex); one that is not there gives the load-failed record.
    void init();
    void fetchTaskAndSubTaskData(const QString& subLessonServerId);

    // Every key event of the screen's handler; whether the lesson consumed it (keyConsumed).
    bool onKeyPressedByUser(const KeyEvent& event);

    const LessonRecord& record() const { return record_; }
    int wrongAttemptCount() const { return wrongAttemptCount_; }

    // ---- Audio operations, also handed to the shortcut keys.
    void playTaskAndSubTaskAudio();
    void playSubTaskAudio();
    // The task instruction alone: no sub-task instruction follows it.
    void playTaskAudio();
    void repeatLastPlayedAudio();
    void setTimerForIdleScenario();
    void stopCurrentPlayingAudio();
    void stopTimerAndAudioOfIdleScenario();
    void disposeAudioObject();
    // Back from the games or tests list: the keys again, then the last instruction, or the
    // success step the list interrupted.
    void onResumeAfterGettingFocusAgain();
    // F1: the help-keys screen over the lesson.
    void migrateToShowHelpKeys();

protected:
    // ---- Hooks of a lesson type; each default is the character acquaintance lesson's.

    // The identity of a released key (Constants' course rules by default).
    virtual QString keyIdentity(const KeyEvent& event, HeldModifiers held);
    // Judges the answer against the current sub-task's expected input.
    virtual Judgement judge(const QString& pressedKeyCode);
    // A right answer: by default the pressed character's sound, then the right dialog, then next.
    virtual void rightStep(const QString& pressedKeyCode, std::function<void()> next);
    // Around the wrong dialog: before it opens, and once it has closed.
    virtual void beforeWrongDialog() {}
    virtual void afterWrongDialog() {}
    // After each record of a new sub-task (the type's own fields, such as the key picture).
    virtual void displayStep() {}
    // The walk stands at the sub-task that comes next (the next sub-task, the next task's first,
    // a task's first run again), before its record is put.
    virtual void beforeNextRecord() {}
    // Whether a key whose wait has ended is an answer (the policy's answer keys by default).
    virtual bool isAnswerKey(const QString& keyCode);
    // What the screen's handler answers for an event; reachedEnd: a key-up no command stopped.
    virtual bool keyConsumed(const KeyEvent&, bool /*reachedEnd*/) const { return true; }
    // Once a sub-task's success has been heard, before the next step.
    virtual void afterSuccess(WalkCase) {}
    // Whether the task whose last sub-task was just answered runs again; asked before its
    // success is shown. When it does, repeatTask replaces afterSuccess and the move on.
    virtual bool repeatsTask() { return false; }
    virtual void repeatTask() {}
    // A double press of keyCode (also a single F10); true when the type has handled it, else
    // the shortcut keys take it.
    virtual bool doublePress(const QString& keyCode);
    // A counted key-up while the keyboard is blocked.
    virtual void blockedKeyUp(const QString&) {}
    // The type's own command keys, before the skeleton's; true when the key-up ends there.
    virtual bool ownCommand(const QString&) { return false; }
    // A key-down or its repeat, whatever the keyboard's flags.
    virtual void keyDown(const KeyEvent&, HeldModifiers) {}
    // The end of a counted key-up that no command stopped.
    virtual void keyUpDone() {}
    // Once the too-many-attempts dialog has closed, before the keyboard is freed.
    virtual void afterTooManyAttempts() {}
    // After the last sub-lesson (Constants::moveToNextLesson by default).
    virtual void moveToNextLessonOnCompletionOfCurrentLesson();
    // Once the lesson's last sub-lesson has ended (the next lesson by default).
    virtual void lessonCompleted() { moveToNextLessonOnCompletionOfCurrentLesson(); }
    // What the sub-lesson's progress record holds (zeros by default).
    virtual SubLessonFigures subLessonFigures() { return {}; }
    // A sub-task's success has begun to sound: its recording plays, or its text is asked for.
    virtual void successStarted() {}
    // The type's own timers and engines end here; nothing of the type runs afterwards.
    virtual void onDispose() {}
    // At the start of init, before the sub-lesson is loaded.
    virtual void onInit() {}
    // The sub-lesson's tasks as loaded, before the first is shown; throwing fails the load.
    virtual void checkLoadedTasks(const TaskWalk&) {}
    // A counted key-up while the keyboard is free silences the instruction and the reminder.
    virtual void cutInstruction();
    // The keys whose answer is dropped, noted as each key is released.
    virtual QStringList keysNeverJudged() const { return policy_.keysNeverJudged; }
    // The sub-task instruction has been heard, or there was none.
    virtual void subTaskInstructionEnded() {}
    // Puts a record into the type's view state.
    virtual void publish(const LessonRecord& record, RecordChange change) = 0;

    // ---- What a type's hooks work with.

    LessonServices& services() { return services_; }
    ScreenContext& screen() { return screen_; }
    const LessonTypePolicy& policy() const { return policy_; }
    const LessonSettings& settings() const { return settings_; }
    LessonPlayers& players() { return players_; }
    SpeechRequester& speech() { return speech_; }
    CharacterVoice& characterVoice() { return characterVoice_; }
    IdleReminder& idle() { return idle_; }
    TapTracker& taps() { return taps_; }
    ShortcutKeyImplementation& shortcuts() { return shortcuts_; }
    const TaskWalk& walk() const { return walk_; }
    const QString& pressedKeyCode() const { return router_.pressedKeyCode(); }
    const KeyEvent& releasedKey() const { return router_.releasedKey(); }
    HeldModifiers heldAtRelease() const { return router_.heldAtRelease(); }

    // Right when an expected key identity was found and the pressed one is the same.
    static Judgement judgeAgainst(const std::optional<QString>& expected, const QString& pressedKeyCode);
    // The right or wrong picture with its message; onClosed runs once it has closed.
    void callRightWrongDialogWithAudio(bool isRight, std::function<void()> onClosed);
    // After a right answer: the sub-task's success, then the next sub-task, task or the end.
    void moveToNextTask_SubTask_SubLesson();
    // The end step of the sub-lesson: saved, then the next sub-lesson or the next lesson.
    void finishSubLesson();
    // Shift+F2: the sub-lesson ends as skipped.
    void skipSubLesson();
    // Judges keyCode as the answer; the caller has set Constants::evaluationInProgress.
    void evaluateUserInput(const QString& keyCode);
    void putRecord(LessonRecord record, RecordChange change);
    // The walk back at the current task's first sub-task, shown with its task only when asked,
    // keys free.
    void restartTask(bool withTask = false);
    // A file a type's own player has just started is the one F6 repeats.
    void rememberAsLast(LessonPlayer role, const QString& folder, const QString& fileName);
    void stopKeyboardListener();
    void startKeyboardListener();

private:
    void judgedWrong(Judgement judgement);
    void showTooManyAttempts();
    void presentSuccess(const QString& text, const QString& folder, const QString& audio,
                        std::function<void(bool spoken)> continuation);
    void runPendingSuccess();
    void nextSubTask();
    void nextTask(bool spoken);
    void playSublessonInstructionAndMoveToNextScreen();
    // The last answer's success begins: the sub-lesson's end is saved now, not after it.
    void saveCompletionAhead();
    SubLessonFinisher::Steps finishSteps();
    ShownInstructions shownInstructions() const;
    LessonKeyCommands keyCommands();
    void resetIdleForKey();

    LessonServices& services_;
    ScreenContext& screen_;
    LessonTypePolicy policy_;
    LessonSettings settings_;
    LessonScreenCallbacks screenCallbacks_;
    LessonRecord record_;
    TaskWalk walk_;
    int wrongAttemptCount_ = 0;
    bool disposed_ = false;
    // The sub-lesson's record is on the device; its end, or a skip, saves nothing more.
    bool completionSaved_ = false;
    // The step that follows a success being heard; kept so a list opened over it cannot lose it.
    std::function<void()> pendingSuccess_;

    LessonPlayers players_;
    SpeechRequester speech_;
    IdleReminder idle_;
    InstructionChain instructions_;
    FeedbackPresenter feedback_;
    CharacterVoice characterVoice_;
    TapTracker taps_;
    LessonKeyRouter router_;
    ShortcutKeyImplementation shortcuts_;
    SubLessonFinisher finisher_;
    CompletionActions successCompletions_;
    TimerHandle unblock_;
    TimerHandle helpReplay_;
    TimerHandle helpKeys_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
