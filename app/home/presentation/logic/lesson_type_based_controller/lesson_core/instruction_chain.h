#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/completion_actions.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_players.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/speech_requester.h"
#include "platform/lifetime_guard.h"

#include <chrono>
#include <optional>

namespace tavrinex {

// An instruction as the content rows hold it: its text and its recording's name ("null" for none).
struct SpokenInstruction {
    QString text;
    QString audio;
};

// The instructions on screen: the task's only with its first sub-task.
struct ShownInstructions {
    std::optional<SpokenInstruction> task;
    std::optional<SpokenInstruction> subTask;
};

struct InstructionChainSettings {
    QString taskFolder;
    QString subTaskFolder;
    ContentFileReader read;
    // From the start of the chain to the task instruction.
    std::chrono::milliseconds taskDelay{300};
    // Some lessons stop the sub-task player before its instruction plays.
    bool stopSubTaskPlayerFirst = false;
    bool completeTaskPlayerWithoutTask = false;
    // Once the sub-task instruction has been heard (or there was none to hear).
    std::function<void()> subTaskEnded;
    // Some lessons stop both instruction players before the chain starts.
    bool stopPlayersBeforeChain = false;
    // A task instruction that has no recording and is spoken leads on to the sub-task; the
    // walk-through leaves the sub-task to "next" then (a file that fails still leads on).
    bool spokenTaskLeadsOn = true;
};

// Plays the task instruction, then the sub-task instruction, then starts the idle timer (when
// there is one); each recording without a playable file is spoken instead. Also the replay of the
// last instruction.
class InstructionChain {
public:
    InstructionChain(LessonServices& services, LessonPlayers& players, SpeechRequester& speech, IdleReminder& idle,
                     InstructionChainSettings settings, std::function<ShownInstructions()> shown);
    // Without an idle timer.
    InstructionChain(LessonServices& services, LessonPlayers& players, SpeechRequester& speech,
                     InstructionChainSettings settings, std::function<ShownInstructions()> shown);
    ~InstructionChain() { dispose(); }

    InstructionChain(const InstructionChain&) = delete;
    InstructionChain& operator=(const InstructionChain&) = delete;

    // One task instruction leads to one sub-task instruction however often this is started.
    void playTaskAndSubTask();
    // The task instruction alone, also as the chain's first step.
    void playTask();
    void playSubTask();
    // The last instruction file again; the last spoken text when there is none or it fails.
    void repeatLast();
    // A file another player has just started is the one F6 repeats.
    void rememberAsLast(LessonPlayer role, const QString& folder, const QString& fileName);
    void dispose();

private:
    void speakTask(bool leadsOn = true);
    void cancelIdle();
    void restartIdle();
    void subTaskEnded();

    LessonServices& services_;
    LessonPlayers& players_;
    SpeechRequester& speech_;
    IdleReminder* idle_;
    InstructionChainSettings settings_;
    std::function<ShownInstructions()> shown_;
    bool taskAudioPending_ = false;
    std::optional<std::pair<QString, QString>> lastPlayedFile_;  // folder, file name
    CompletionActions completions_;
    TimerHandle taskTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
