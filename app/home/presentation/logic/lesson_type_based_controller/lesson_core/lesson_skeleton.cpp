/*
 * Runs one sub-lesson from load to end for any lesson type. The constructor wires the helpers with
 * lambdas back into the skeleton, so their events reach the virtual hooks a type overrides. init
 * picks the sub-lesson and fetchTaskAndSubTaskData loads its task walk. Keys go through router_ to
 * keyCommands, and an answer runs evaluateUserInput, judge, rightStep or judgedWrong, then
 * moveToNextTask_SubTask_SubLesson, presentSuccess and the next step or the finisher.
 * Constants::keyboardBlocked holds keys while an answer is handled, and guard_ wraps callbacks;
 * disposeAudioObject releases guard_ before tearing the helpers down.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_skeleton.h"

#include "core/util/content/content_text.h"
#include "core/util/dialogs/lesson_dialogs.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_tasks.h"
#include "platform/diagnostic_log.h"
#include "platform/keyboard.h"

#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// After the too-many-attempts dialog closes, the keys stay blocked for this long.
constexpr std::chrono::seconds unblockAfterTooManyAttempts{1};
// Once the help-keys screen returns, the last instruction replays after one second and the
// keyboard listener comes back a second later, so keys return after the replay has begun.
constexpr std::chrono::seconds replayAfterHelpKeys{1};
constexpr std::chrono::seconds keysAfterHelpKeys{2};

// The eight base roles every lesson type gets come first. The policy's extra roles are appended
// after them without checking for repeats.
std::vector<LessonPlayer> lessonPlayerRoles(const LessonTypePolicy& policy)
{
    std::vector<LessonPlayer> roles{LessonPlayer::idleScenario, LessonPlayer::task,       LessonPlayer::subTask,
                                    LessonPlayer::rightWrong,   LessonPlayer::character,  LessonPlayer::infoSuccess,
                                    LessonPlayer::lastPlayed,   LessonPlayer::repeatTask};
    roles.insert(roles.end(), policy.extraPlayers.begin(), policy.extraPlayers.end());
    return roles;
}

// Lays the policy's timings and switches over the course settings. speechWait feeds both the
// speech requester and the feedback request wait. An empty top-level reader falls back to the
// instruction chain's reader.
LessonSettings withPolicy(LessonSettings settings, const LessonTypePolicy& policy)
{
    settings.speech.wait = policy.speechWait;
    settings.instructions.taskDelay = policy.taskInstructionDelay;
    settings.instructions.stopSubTaskPlayerFirst = policy.stopSubTaskPlayerFirst;
    settings.instructions.stopPlayersBeforeChain = policy.stopInstructionPlayersFirst;
    settings.instructions.completeTaskPlayerWithoutTask = policy.completeTaskPlayerWithoutTask;
    settings.character.labelOnlyWithoutRow = policy.characterLabelOnlyWithoutRow;
    settings.character.englishVoice = policy.englishVoice;
    settings.feedback.failure = policy.feedbackFailure;
    settings.feedback.requestWait = policy.speechWait;
    if (!settings.read)
        settings.read = settings.instructions.read;
    return settings;
}

// Returns a copy of the instruction settings with the sub-task-ended callback filled in, so the
// constructor can pass it inline.
InstructionChainSettings withSubTaskEnded(InstructionChainSettings settings, std::function<void()> ended)
{
    settings.subTaskEnded = std::move(ended);
    return settings;
}

// A null or released player is left alone; only a live player is forced to completed.
void markCompleted(const std::shared_ptr<AudioPlayer>& player)
{
    if (player && player->state() != PlayerState::released)
        player->setPlayerState(PlayerState::completed);
}

}  // namespace

// settings_ is built from the member policy_, since the parameter has already been moved from.
// Each helper takes earlier members (players_, speech_, idle_) by reference, so the header's
// declaration order must match this order. The idle callback replays task and sub-task when the
// record holds a task, else only the sub-task.
LessonSkeleton::LessonSkeleton(LessonServices& services, ScreenContext& screen, LessonTypePolicy policy,
                               LessonSettings settings)
    : services_(services),
      screen_(screen),
      policy_(std::move(policy)),
      settings_(withPolicy(std::move(settings), policy_)),
      players_(services.audioPlayers, lessonPlayerRoles(policy_)),
      speech_(services.scheduler, services.speech, settings_.speech),
      idle_(services, players_.get(LessonPlayer::idleScenario), speech_, settings_.idle,
            [this] { record_.task ? playTaskAndSubTaskAudio() : playSubTaskAudio(); }),
      instructions_(services, players_, speech_, idle_, withSubTaskEnded(settings_.instructions, [this] { subTaskInstructionEnded(); }),
                    [this] { return shownInstructions(); }),
      feedback_(services, players_, speech_, settings_.feedback),
      characterVoice_(players_, speech_, settings_.character),
      taps_(services.clock),
      router_(services, taps_,
              {.evaluationDelay = policy_.evaluationDelay,
               .doublePressKeyDelay = policy_.doublePressKeyDelay,
               .identity = [this](const KeyEvent& event, HeldModifiers held) { return keyIdentity(event, held); },
               .neverJudged = policy_.keysNeverJudged,
               .commandKeys = policy_.commandKeys,
               .modifierRelease = policy_.modifierRelease},
              keyCommands()),
      shortcuts_({.screen = screen,
                  .disposeAudioObject = [this] { disposeAudioObject(); },
                  .stopKeyboardListener = [this] { stopKeyboardListener(); },
                  .stopCurrentPlayingAudio = [this] { stopCurrentPlayingAudio(); },
                  .afterNextPagePopped = [this] { onResumeAfterGettingFocusAgain(); },
                  .stopTimerAndAudioOfIdleScenario = [this] { stopTimerAndAudioOfIdleScenario(); }}),
      finisher_(screen)
{
}

// If disposal already ran, disposed_ makes this return at once. When disposal happens here,
// onDispose resolves to this class's empty version, because the derived part is already destroyed.
LessonSkeleton::~LessonSkeleton() { disposeAudioObject(); }

// Maps each router command to a skeleton step. skipSubLesson does nothing unless the policy allows
// skipping. A shortcut reaches the shortcut keys only when the type's doublePress returns false,
// which the default always does.
LessonKeyCommands LessonSkeleton::keyCommands()
{
    return {
        .resetIdle = [this] { resetIdleForKey(); },
        .cutInstruction = [this] { cutInstruction(); },
        .showHelpKeys = [this] { migrateToShowHelpKeys(); },
        .skipSubLesson =
            [this] {
                if (policy_.skipsSubLesson)
                    skipSubLesson();
            },
        .repeatLast = [this] { repeatLastPlayedAudio(); },
        .repeatInstructions = [this] { record_.task ? playTaskAndSubTaskAudio() : playSubTaskAudio(); },
        .shortcut =
            [this](const QString& keyCode) {
                if (!doublePress(keyCode))
                    shortcuts_.onShortCutKeyPressedByUser(keyCode);
            },
        .evaluate = [this](const QString& keyCode) { evaluateUserInput(keyCode); },
        .ownCommand = [this](const QString& keyCode) { return ownCommand(keyCode); },
        .blockedKeyUp = [this](const QString& keyCode) { blockedKeyUp(keyCode); },
        .keyDown = [this](const KeyEvent& event, HeldModifiers held) { keyDown(event, held); },
        .keyUpDone = [this] { keyUpDone(); },
        .neverJudged = [this] { return keysNeverJudged(); },
        .isAnswer = [this](const QString& keyCode) { return isAnswerKey(keyCode); },
    };
}

void LessonSkeleton::attachScreen(LessonScreenCallbacks callbacks) { screenCallbacks_ = std::move(callbacks); }

// With no screen callbacks attached, the call is only logged; the keys are not started.
void LessonSkeleton::startKeyboardListener()
{
    if (screenCallbacks_.startKeyboardListener)
        screenCallbacks_.startKeyboardListener();
    else
        logDeveloper(u"instance startKeyboardListener function is null"_s);
}

void LessonSkeleton::stopKeyboardListener()
{
    if (screenCallbacks_.stopKeyboardListener)
        screenCallbacks_.stopKeyboardListener();
}

// Every record change passes through here, so the type's view state (publish) always mirrors
// record_.
void LessonSkeleton::putRecord(LessonRecord record, RecordChange change)
{
    record_ = std::move(record);
    publish(record_, change);
}

// ---- Loading

void LessonSkeleton::init()
{
    // A disposed controller never loads again.
    if (disposed_)
        return;
    // The counters and taps are reset before onInit, so the hook sees a fresh state.
    wrongAttemptCount_ = 0;
    idle_.resetCount();
    taps_.reset();
    onInit();
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const int index = Constants::currentSubLessonIndex;
    // For example, index 3 with two sub-lessons logs "No sub-lesson at position 3 of 2" and
    // publishes the load-failed record without reading the repository.
    if (index < 0 || std::size_t(index) >= subLessons.size()) {
        logDeveloper(u"No sub-lesson at position %1 of %2"_s.arg(index).arg(subLessons.size()));
        return putRecord(LessonRecord::loadFailedRecord(), RecordChange::fresh);
    }
    fetchTaskAndSubTaskData(subLessons[std::size_t(index)].serverId);
}

void LessonSkeleton::fetchTaskAndSubTaskData(const QString& subLessonServerId)
{
    // A second fetch while the loading record is up is dropped, so repeated calls cannot start two
    // loads.
    if (record_.loading) {
        logDeveloper(u"fetchTaskAndSubTaskData :- Already busy in fetching task and subtask data"_s);
        return;
    }
    putRecord(LessonRecord::loadingRecord(), RecordChange::fresh);
    // A missing repository, a failed load and a throwing checkLoadedTasks hook all end in the
    // load-failed record, and nothing is played.
    try {
        if (!services_.repository)
            throw AppError(u"No repository to read the tasks from"_s);
        walk_ = loadSubLessonTasks(*services_.repository, subLessonServerId, policy_.taskWithoutSubTasks);
        checkLoadedTasks(walk_);
    } catch (const std::exception& error) {
        logDeveloper(u"Exception accur in fetchTaskAndSubTaskData "_s + QString::fromUtf8(error.what()));
        return putRecord(LessonRecord::loadFailedRecord(), RecordChange::fresh);
    }
    // After a load succeeds, the walk is read as standing on a first task and sub-task.
    // loadSubLessonTasks and checkLoadedTasks must therefore leave both set.
    putRecord(LessonRecord::subTaskRecord(*walk_.task(), *walk_.subTask()), RecordChange::fresh);
    displayStep();
    playTaskAndSubTaskAudio();
}

// Offers only the parts the current record holds. After nextSubTask the record has no task, so the
// chain gets only the sub-task instruction.
ShownInstructions LessonSkeleton::shownInstructions() const
{
    ShownInstructions shown;
    if (record_.task)
        shown.task = SpokenInstruction{record_.task->instruction, record_.task->instructionAudio};
    if (record_.subTask)
        shown.subTask = SpokenInstruction{record_.subTask->instruction, record_.subTask->instructionAudio};
    return shown;
}

// ---- Keys

bool LessonSkeleton::onKeyPressedByUser(const KeyEvent& event)
{
    // After disposal every key is reported as consumed and nothing else happens.
    if (disposed_)
        return true;
    // The modifiers are read from the keyboard service at the moment of the event and handed to
    // the router with it.
    const bool reachedEnd = router_.handle(event, services_.keyboard.heldModifiers());
    return keyConsumed(event, reachedEnd);
}

bool LessonSkeleton::isAnswerKey(const QString& keyCode)
{
    // An empty answer-key list means any key counts as an answer.
    return policy_.answerKeys.isEmpty() || policy_.answerKeys.contains(keyCode);
}

void LessonSkeleton::resetIdleForKey()
{
    // Speech a blocked step waits for (a character's name, a success text) goes on when a key
    // cuts it; an instruction cut while the learner may answer stays cut.
    if (Constants::keyboardBlocked)
        speech_.stopForKey();
    idle_.resetCount();
    idle_.restart();
}

QString LessonSkeleton::keyIdentity(const KeyEvent& event, HeldModifiers held) { return courseKeyIdentity(event, held); }

// By default no double press is handled, so every shortcut key goes on to the shortcut keys.
bool LessonSkeleton::doublePress(const QString&) { return false; }

// Only the repeat and reminder players stop here; the task and sub-task instruction players keep
// playing.
void LessonSkeleton::cutInstruction()
{
    players_.stop(LessonPlayer::lastPlayed);
    players_.stop(LessonPlayer::idleScenario);
}

// ---- Judging

void LessonSkeleton::evaluateUserInput(const QString& keyCode)
{
    if (disposed_)
        return;
    // Every instruction player and the speech stop before judging, so the feedback starts over
    // silence.
    players_.stop(LessonPlayer::task);
    players_.stop(LessonPlayer::subTask);
    players_.stop(LessonPlayer::lastPlayed);
    players_.stop(LessonPlayer::repeatTask);
    speech_.stop();
    // Keys are blocked from here on. The shown places that free them are nextSubTask, nextTask,
    // restartTask and the too-many-attempts timer.
    Constants::keyboardBlocked = true;
    const Judgement judgement = judge(keyCode);
    // With handled, the type has already answered the key and set the flags, so nothing more
    // happens.
    if (judgement == Judgement::handled)
        return;
    if (judgement == Judgement::wrong || judgement == Judgement::wrongUncounted)
        return judgedWrong(judgement);
    // Only a counted right answer cancels the idle timer and clears the wrong count.
    // rightUncounted goes straight to rightStep and leaves both as they are.
    if (judgement == Judgement::right) {
        logDeveloper(u"Idle scenario timer get cancelled"_s);
        idle_.cancelTimer();
        wrongAttemptCount_ = 0;
    }
    // The move on is wrapped, so it is dropped if the lesson is disposed while the character voice
    // or the dialog is still running.
    rightStep(keyCode, guard_.wrap([this] { moveToNextTask_SubTask_SubLesson(); }));
}

Judgement LessonSkeleton::judge(const QString& pressedKeyCode)
{
    // When there is no current sub-task, or its expected input yields no key code, the expected
    // value is nullopt, which judgeAgainst always rules wrong.
    return judgeAgainst(record_.subTask ? expectedKeyCode(record_.subTask->expectedInput) : std::nullopt,
                        pressedKeyCode);
}

Judgement LessonSkeleton::judgeAgainst(const std::optional<QString>& expected, const QString& pressedKeyCode)
{
    logDeveloper(u"keycode of expected input is "_s + expected.value_or(QString()) +
                 u" and keycode of user input is "_s + pressedKeyCode);
    // Spaces at either end are ignored: expected " a " and pressed "a" are judged right.
    return expected && expected->trimmed() == pressedKeyCode.trimmed() ? Judgement::right : Judgement::wrong;
}

void LessonSkeleton::rightStep(const QString& pressedKeyCode, std::function<void()> next)
{
    // The pressed character's sound plays first, then the right dialog, then next, and each
    // continuation is guarded.
    characterVoice_.play(pressedKeyCode, guard_.wrap([this, next = std::move(next)] {
        callRightWrongDialogWithAudio(true, next);
    }));
}

void LessonSkeleton::judgedWrong(Judgement judgement)
{
    Constants::keyboardBlocked = true;
    // Only wrong is counted. With a limit of 3, the third counted wrong shows the
    // too-many-attempts dialog instead of the wrong dialog. The count is not reset there, so each
    // further counted wrong shows it again until a right answer or init.
    if (judgement == Judgement::wrong)
        ++wrongAttemptCount_;
    if (judgement == Judgement::wrong && wrongAttemptCount_ >= Constants::humanHelpAttemptLimit)
        return showTooManyAttempts();
    beforeWrongDialog();
    callRightWrongDialogWithAudio(false, [this] { afterWrongDialog(); });
}

void LessonSkeleton::showTooManyAttempts()
{
    players_.stop(LessonPlayer::task);
    players_.stop(LessonPlayer::subTask);
    // However the dialog closed, the learner must be able to answer again.
    services_.dialogs.showTooManyAttempts(guard_.wrap([this](bool) {
        afterTooManyAttempts();
        // The handle is kept so that disposal can cancel an unblock that is still pending.
        unblock_ = services_.scheduler.runAfter(unblockAfterTooManyAttempts,
                                                guard_.wrap([] { Constants::keyboardBlocked = false; }));
    }));
}

void LessonSkeleton::callRightWrongDialogWithAudio(bool isRight, std::function<void()> onClosed)
{
    // feedback_ calls back once the dialog has closed; an empty onClosed is skipped.
    feedback_.present(isRight, guard_.wrap([onClosed = std::move(onClosed)] {
        if (onClosed)
            onClosed();
    }));
}

// ---- The walk

void LessonSkeleton::moveToNextTask_SubTask_SubLesson()
{
    if (disposed_)
        return;
    players_.stop(LessonPlayer::task);
    players_.stop(LessonPlayer::subTask);
    players_.stop(LessonPlayer::rightWrong);
    if (policy_.restartIdleOnMove)
        setTimerForIdleScenario();
    // The case is read before the walk advances, so it describes where the answered sub-task
    // stands.
    const WalkCase next = walk_.nextCase();
    // A repeat is considered only when the answered sub-task was its task's last. For example,
    // lastSubTask with repeatsTask true skips the early save and later calls repeatTask instead of
    // finishing.
    const bool again = next != WalkCase::nextSubTask && repeatsTask();
    // On the sub-lesson's final answer the reminder ends for good, and the completion is saved
    // before its success sounds.
    if (next == WalkCase::lastSubTask && !again) {
        idle_.stop();
        players_.release(LessonPlayer::idleScenario);
        saveCompletionAhead();
    }
    const SubTaskTableData* subTask = walk_.subTask();
    if (!subTask) {
        logDeveloper(u"No sub-task to move on from"_s);
        return;
    }
    // An empty success text leaves the record as it is, but presentSuccess still runs.
    const QString successText = contentText(subTask->infoSuccess);
    if (!successText.isEmpty())
        putRecord(record_.subTaskSucceeded(), RecordChange::success);
    presentSuccess(successText, settings_.subTaskSuccessFolder, subTask->infoSuccessAudio,
                   [this, next, again](bool spoken) {
                       if (again)
                           return repeatTask();
                       afterSuccess(next);
                       switch (next) {
                       case WalkCase::nextSubTask:
                           return nextSubTask();
                       case WalkCase::nextTask:
                           return nextTask(spoken);
                       case WalkCase::lastSubTask:
                           if (policy_.subLessonSuccess)
                               return playSublessonInstructionAndMoveToNextScreen();
                           return finishSubLesson();
                       }
                   });
}

void LessonSkeleton::presentSuccess(const QString& text, const QString& folder, const QString& audio,
                                    std::function<void(bool spoken)> continuation)
{
    // renew gives a fresh infoSuccess player. The continuation runs once through pendingSuccess_,
    // whichever comes first: the recording's completion, the end of the speech, or a resume from a
    // list.
    const auto player = players_.renew(LessonPlayer::infoSuccess);
    idle_.cancelTimer();
    successCompletions_.clear();
    // Replaces the pending step with one that reports spoken as true, then speaks the text in
    // place of the recording.
    const auto speakInstead = [this, text, continuation] {
        logDeveloper(u"Exception accur in playing info success"_s);
        pendingSuccess_ = [continuation] { continuation(true); };
        speech_.speak({.text = text,
                       .onDone = guard_.wrap([this] { runPendingSuccess(); }),
                       .outlivesOvertaking = true});
        successStarted();
    };
    // By default the recording was heard and spoken is false. This is set before play, so a
    // completion that fires at once still finds it.
    pendingSuccess_ = [continuation] { continuation(false); };
    // Armed before the recording starts, so even a very short one is followed.
    successCompletions_.arm(player, guard_.wrap([this] { runPendingSuccess(); }));
    // A play error reported in the callback and an exception thrown by play both fall back to
    // speaking the text.
    try {
        player->play(settings_.read(folder, audio),
                     guard_.wrap([this, speakInstead](const std::optional<AppError>& error) {
                         if (error)
                             speakInstead();
                         else
                             successStarted();
                     }));
    } catch (const std::exception& error) {
        logDeveloper(QString::fromUtf8(error.what()));
        speakInstead();
    }
}

void LessonSkeleton::runPendingSuccess()
{
    // std::exchange empties pendingSuccess_ before the step runs. A second completion signal
    // therefore does nothing, and a new pending step set by the step itself is kept.
    if (auto step = std::exchange(pendingSuccess_, nullptr))
        step();
}

// Advances within the same task. The new record carries no task, so only the sub-task instruction
// is heard.
void LessonSkeleton::nextSubTask()
{
    walk_.advance();
    Constants::keyboardBlocked = false;
    beforeNextRecord();
    // If the walk has no sub-task, the old record stays, but displayStep and playSubTaskAudio
    // still run.
    if (const SubTaskTableData* subTask = walk_.subTask())
        putRecord(LessonRecord::subTaskRecord(std::nullopt, *subTask), RecordChange::fresh);
    displayStep();
    playSubTaskAudio();
}

// Plays no instruction; the caller decides what is heard after the restart.
void LessonSkeleton::restartTask(bool withTask)
{
    walk_.restartTask();
    Constants::keyboardBlocked = false;
    beforeNextRecord();
    const TaskTableData* task = walk_.task();
    if (const SubTaskTableData* subTask = walk_.subTask())
        putRecord(LessonRecord::subTaskRecord(withTask && task ? std::optional(*task) : std::nullopt, *subTask),
                  RecordChange::fresh);
    displayStep();
}

void LessonSkeleton::rememberAsLast(LessonPlayer role, const QString& folder, const QString& fileName)
{
    instructions_.rememberAsLast(role, folder, fileName);
}

void LessonSkeleton::nextTask(bool spoken)
{
    // markInstructionPlayersBeforeNextTask marks the task and sub-task players completed only
    // after a spoken success. markInstructionPlayersAfterRecordedSuccess marks them however the
    // success was heard.
    if ((spoken && policy_.markInstructionPlayersBeforeNextTask) || policy_.markInstructionPlayersAfterRecordedSuccess) {
        markCompleted(players_.get(LessonPlayer::task));
        markCompleted(players_.get(LessonPlayer::subTask));
    }
    walk_.advance();
    Constants::keyboardBlocked = false;
    beforeNextRecord();
    if (walk_.task() && walk_.subTask())
        putRecord(LessonRecord::subTaskRecord(*walk_.task(), *walk_.subTask()), RecordChange::fresh);
    displayStep();
    playTaskAndSubTaskAudio();
}

void LessonSkeleton::playSublessonInstructionAndMoveToNextScreen()
{
    const std::vector<SubLessonTableData> subLessons = Constants::subLessonList;
    const auto index = std::size_t(Constants::currentSubLessonIndex);
    // An index out of range gives a default sub-lesson. Unlike a sub-task's success, its record is
    // put even when the success text is empty.
    const SubLessonTableData subLesson = index < subLessons.size() ? subLessons[index] : SubLessonTableData{};
    const QString successText = contentText(subLesson.infoSuccess);
    putRecord(record_.subLessonSucceeded(successText), RecordChange::success);
    presentSuccess(successText, settings_.subLessonSuccessFolder, subLesson.infoSuccessAudio,
                   [this](bool) { finishSubLesson(); });
}

void LessonSkeleton::saveCompletionAhead()
{
    // The learner hears that the sub-lesson is done: a power cut during the success must not
    // lose it, so it is on the device, and on its way to the server, before the success sounds.
    finisher_.record(finishSteps());
    // finishSteps reads this flag: the figures are skipped and savedAhead tells the finisher, and
    // a skip passes the flag on to the shortcut keys.
    completionSaved_ = true;
}

// Without an early save, the figures are read now through subLessonFigures.
void LessonSkeleton::finishSubLesson() { finisher_.finish(finishSteps()); }

void LessonSkeleton::skipSubLesson()
{
    shortcuts_.skipCurrentSublesson([this](ScreenContext&) { moveToNextLessonOnCompletionOfCurrentLesson(); },
                                    completionSaved_);
}

SubLessonFinisher::Steps LessonSkeleton::finishSteps()
{
    SubLessonFinisher::Step releaseKeyboard;
    // A zero or negative delay leaves the release step empty.
    if (policy_.keyboardReleaseAtEnd.count() > 0) {
        // Only the shared flag is touched, so the release may come after the lesson has gone.
        releaseKeyboard = [&scheduler = services_.scheduler, delay = policy_.keyboardReleaseAtEnd] {
            scheduler.runAfter(delay, [] { Constants::keyboardBlocked = false; });
        };
    }
    return {.disposeAudioObject = [this] { disposeAudioObject(); },
            .stopKeyboardListener = [this] { stopKeyboardListener(); },
            .lessonEnd = [this](ScreenContext&) { lessonCompleted(); },
            // Figures are read only for a save still to come.
            .figures = completionSaved_ ? SubLessonFigures{} : subLessonFigures(),
            .savesLastSubLesson = policy_.savesLastSubLesson,
            .releaseKeyboard = std::move(releaseKeyboard),
            .lastCompletes = policy_.lastSubLessonCompletes,
            .savedAhead = completionSaved_};
}

void LessonSkeleton::moveToNextLessonOnCompletionOfCurrentLesson() { Constants::moveToNextLesson(screen_); }

// ---- Help keys and the return from the lists

void LessonSkeleton::migrateToShowHelpKeys()
{
    if (disposed_)
        return;
    // Audio, the keyboard listener and the idle timer all stop before the help screen is pushed
    // over the lesson.
    stopCurrentPlayingAudio();
    stopKeyboardListener();
    idle_.cancelTimer();
    // The callback runs when the help screen returns. Taps and the idle timer restart, the replay
    // follows at 1 s and the keys at 2 s, and both handles are kept so disposal can cancel them.
    screen_.navigator.push(LessonScreens::helpKeysScreen(screen_, guard_.wrap([this] {
        taps_.reset();
        setTimerForIdleScenario();
        helpReplay_ = services_.scheduler.runAfter(replayAfterHelpKeys, guard_.wrap([this] { repeatLastPlayedAudio(); }));
        helpKeys_ = services_.scheduler.runAfter(keysAfterHelpKeys, guard_.wrap([this] { startKeyboardListener(); }));
    })));
}

void LessonSkeleton::onResumeAfterGettingFocusAgain()
{
    if (disposed_)
        return;
    // The keys come back first. With a success pending, only its next step runs; there is no
    // replay and the idle timer is not restarted.
    startKeyboardListener();
    // A list opened during a success silenced it; its next step must still come.
    if (pendingSuccess_)
        return runPendingSuccess();
    repeatLastPlayedAudio();
    setTimerForIdleScenario();
}

// ---- Audio

void LessonSkeleton::playTaskAndSubTaskAudio() { instructions_.playTaskAndSubTask(); }

void LessonSkeleton::playSubTaskAudio() { instructions_.playSubTask(); }

void LessonSkeleton::playTaskAudio() { instructions_.playTask(); }

void LessonSkeleton::repeatLastPlayedAudio() { instructions_.repeatLast(); }

void LessonSkeleton::setTimerForIdleScenario() { idle_.restart(); }

void LessonSkeleton::stopTimerAndAudioOfIdleScenario() { idle_.stop(); }

void LessonSkeleton::stopCurrentPlayingAudio()
{
    // Every player and any speech in progress stop. Timers such as the idle timer are not touched
    // here.
    players_.stopAll();
    speech_.stop();
    logDeveloper(u"stopCurrentPlayingAudio"_s);
}

void LessonSkeleton::disposeAudioObject()
{
    if (disposed_)
        return;
    // Set first, so any re-entrant call from the steps below returns at once.
    disposed_ = true;
    // Released before anything else, so callbacks wrapped earlier that fire during the teardown
    // below find the guard released.
    guard_.release();
    // The type's hook runs while the shared helpers still exist, so it may still use them.
    onDispose();
    unblock_.cancel();
    helpReplay_.cancel();
    helpKeys_.cancel();
    // The captured success continuation and the armed completions are dropped along with the
    // timers.
    pendingSuccess_ = nullptr;
    successCompletions_.clear();
    router_.dispose();
    idle_.dispose();
    instructions_.dispose();
    feedback_.dispose();
    characterVoice_.dispose();
    speech_.dispose();
    // Players are released last, after every helper that may still touch them has been disposed.
    players_.releaseAll();
    logDeveloper(u"disposeAudioObject"_s);
}

}  // namespace tavrinex
