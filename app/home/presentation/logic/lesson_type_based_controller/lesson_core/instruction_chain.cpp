/*
 * Runs a lesson's spoken instructions in order: playTaskAndSubTask schedules playTask after
 * taskDelay and arms a completion on the task player that hands on to playSubTask, whose end
 * restarts the idle reminder and reports subTaskEnded. A recording that is missing or fails is
 * spoken through SpeechRequester instead, mostly handed the task player, so its end reaches the
 * same completion path. Every asynchronous callback is wrapped in guard_, so after dispose nothing
 * scheduled or armed runs. The lastPlayed alias and lastPlayedFile_ record the most recent file
 * for repeatLast.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/instruction_chain.h"

#include "core/util/content/content_text.h"
#include "platform/diagnostic_log.h"

#include <exception>

namespace tavrinex {

namespace {

// Joins the prefix with the exception's message into one developer log line.
void logFailure(const char* what, const std::exception& error)
{
    logDeveloper(QString::fromUtf8(what) + QString::fromUtf8(error.what()));
}

}  // namespace

// With an idle reminder, its timer is cancelled while an instruction plays and restarted once the
// sub-task instruction or a replay has ended.
InstructionChain::InstructionChain(LessonServices& services, LessonPlayers& players, SpeechRequester& speech,
                                   IdleReminder& idle, InstructionChainSettings settings,
                                   std::function<ShownInstructions()> shown)
    : services_(services),
      players_(players),
      speech_(speech),
      idle_(&idle),
      settings_(std::move(settings)),
      shown_(std::move(shown))
{
}

// idle_ stays null, so cancelIdle and restartIdle do nothing for this chain.
InstructionChain::InstructionChain(LessonServices& services, LessonPlayers& players, SpeechRequester& speech,
                                   InstructionChainSettings settings, std::function<ShownInstructions()> shown)
    : services_(services),
      players_(players),
      speech_(speech),
      idle_(nullptr),
      settings_(std::move(settings)),
      shown_(std::move(shown))
{
}

void InstructionChain::cancelIdle()
{
    if (idle_)
        idle_->cancelTimer();
}

void InstructionChain::restartIdle()
{
    if (idle_)
        idle_->restart();
}

void InstructionChain::dispose()
{
    // Releasing the guard first turns every wrapped callback already handed to players, speech or
    // the scheduler into a no-op; then the pending task timer and armed completions are dropped.
    guard_.release();
    taskTimer_.cancel();
    completions_.clear();
}

void InstructionChain::playTaskAndSubTask()
{
    if (guard_.isReleased())
        return;
    if (settings_.stopPlayersBeforeChain) {
        players_.stop(LessonPlayer::task);
        players_.stop(LessonPlayer::subTask);
    }
    // The task starts only after taskDelay (300 ms by default), while the completion is armed at
    // once so it is in place before the task player can finish.
    taskTimer_ = services_.scheduler.runAfter(settings_.taskDelay, guard_.wrap([this] { playTask(); }));
    // A one-shot latch: the first end reported on the task player clears it and starts the
    // sub-task; later ends (a replay, a second speech) return early, so one chain gives one
    // sub-task instruction.
    taskAudioPending_ = true;
    completions_.arm(players_.get(LessonPlayer::task), guard_.wrap([this] {
        if (!taskAudioPending_)
            return;
        taskAudioPending_ = false;
        players_.stop(LessonPlayer::task);
        playSubTask();
    }));
}

void InstructionChain::speakTask(bool leadsOn)
{
    // A task that does not lead on leaves the sub-task to the lesson: a later speech ending on
    // the task player must not start the sub-task a second time.
    if (!leadsOn)
        taskAudioPending_ = false;
    // The task player is passed to speech only when the task leads on, so only then can its end
    // reach the completion armed by playTaskAndSubTask.
    if (const auto task = shown_().task)
        speech_.speak({contentText(task->text), {}, leadsOn ? players_.get(LessonPlayer::task) : nullptr});
}

void InstructionChain::playTask()
{
    if (guard_.isReleased())
        return;
    // The idle timer is cancelled so no reminder sounds over the instruction.
    cancelIdle();
    const auto task = shown_().task;
    // No task on screen: nothing plays, and the task player may be set completed in its place
    // unless it is released.
    if (!task) {
        const auto player = players_.get(LessonPlayer::task);
        if (settings_.completeTaskPlayerWithoutTask && player && player->state() != PlayerState::released)
            player->setPlayerState(PlayerState::completed);
        return;
    }
    // An audio field naming no recording is spoken instead, spokenTaskLeadsOn deciding whether it
    // leads on to the sub-task.
    if (!namesRecording(task->audio))
        return speakTask(settings_.spokenTaskLeadsOn);
    if (!players_.isLive(LessonPlayer::task))
        return;
    try {
        // Both lastPlayed and repeatTask now refer to the task player, so replays reach this file.
        players_.alias(LessonPlayer::lastPlayed, LessonPlayer::task);
        players_.alias(LessonPlayer::repeatTask, LessonPlayer::task);
        lastPlayedFile_ = {settings_.taskFolder, task->audio};
        const auto player = players_.get(LessonPlayer::task);
        player->stop();
        // A play error reported later and an exception from reading or starting the file both end
        // in speaking the task with leadsOn true.
        player->play(settings_.read(settings_.taskFolder, task->audio),
                     guard_.wrap([this](const std::optional<AppError>& error) {
                         if (error)
                             speakTask();
                     }));
    } catch (const std::exception& error) {
        logFailure("Task instruction failed: ", error);
        speakTask();
    }
}

void InstructionChain::playSubTask()
{
    if (guard_.isReleased())
        return;
    // A chain a key cut short still waits for its task instruction's end; the sub-task
    // instruction now playing (one that speaks reports that same player) must not start it.
    taskAudioPending_ = false;
    cancelIdle();
    const auto subTask = shown_().subTask;
    const auto text = subTask ? contentText(subTask->text) : QString();
    // No sub-task, or one with neither recording nor text: the chain ends at once, reporting
    // subTaskEnded and restarting the idle timer.
    if (!subTask || (!namesRecording(subTask->audio) && text.isEmpty())) {
        subTaskEnded();
        return restartIdle();
    }
    // Text without a recording is spoken on the task player; its end restarts the idle timer and
    // then reports subTaskEnded.
    if (!namesRecording(subTask->audio)) {
        return speech_.speak({text, guard_.wrap([this] {
                                  restartIdle();
                                  subTaskEnded();
                              }),
                              players_.get(LessonPlayer::task)});
    }
    // Used when the sub-task file fails: the idle timer restarts before the text is spoken, and
    // the sub-task player is stopped.
    const auto fallBack = [this, text] {
        restartIdle();
        speech_.speak({text, guard_.wrap([this] { subTaskEnded(); }), players_.get(LessonPlayer::task)});
        players_.stop(LessonPlayer::subTask);
    };
    // With the sub-task player absent or released the chain stops here, without subTaskEnded, and
    // the idle timer stays cancelled.
    if (!players_.isLive(LessonPlayer::subTask))
        return;
    try {
        players_.alias(LessonPlayer::lastPlayed, LessonPlayer::subTask);
        lastPlayedFile_ = {settings_.subTaskFolder, subTask->audio};
        const auto player = players_.get(LessonPlayer::subTask);
        if (settings_.stopSubTaskPlayerFirst)
            player->stop();
        player->play(settings_.read(settings_.subTaskFolder, subTask->audio),
                     guard_.wrap([this, player, fallBack](const std::optional<AppError>& error) {
                         if (error)
                             return fallBack();
                         // The completion is armed only once play reports no error, so a failed
                         // start takes fallBack and never both paths.
                         completions_.arm(player, guard_.wrap([this] {
                             players_.stop(LessonPlayer::subTask);
                             restartIdle();
                             subTaskEnded();
                         }));
                     }));
    } catch (const std::exception& error) {
        logFailure("Sub-task instruction failed: ", error);
        fallBack();
    }
}

void InstructionChain::subTaskEnded()
{
    if (settings_.subTaskEnded)
        settings_.subTaskEnded();
}

void InstructionChain::rememberAsLast(LessonPlayer role, const QString& folder, const QString& fileName)
{
    // F6 then replays this role's file through the lastPlayed alias.
    players_.alias(LessonPlayer::lastPlayed, role);
    lastPlayedFile_ = {folder, fileName};
}

void InstructionChain::repeatLast()
{
    if (guard_.isReleased())
        return;
    cancelIdle();
    // The player is taken before the file is tried, so speakLast speaks the last spoken text on
    // that same player when the replay fails.
    const auto player = players_.get(LessonPlayer::lastPlayed);
    const auto speakLast = [this, player] { speech_.speak({speech_.lastSpokenText(), {}, player}); };
    try {
        // Throwing funnels a released player and a missing file into the catch, which logs and
        // speaks instead.
        if (!players_.isLive(LessonPlayer::lastPlayed))
            throw AppError(QStringLiteral("The replay player is released"));
        if (!lastPlayedFile_)
            throw AppError(QStringLiteral("No instruction file played yet"));
        player->stop();
        player->play(settings_.read(lastPlayedFile_->first, lastPlayedFile_->second),
                     guard_.wrap([this, player, speakLast](const std::optional<AppError>& error) {
                         if (error)
                             return speakLast();
                         // A finished replay stops the player and restarts the idle timer; it
                         // reports no subTaskEnded.
                         completions_.arm(player, guard_.wrap([this] {
                             players_.stop(LessonPlayer::lastPlayed);
                             restartIdle();
                         }));
                     }));
    } catch (const std::exception& error) {
        logFailure("Replay failed: ", error);
        speakLast();
    }
}

}  // namespace tavrinex
