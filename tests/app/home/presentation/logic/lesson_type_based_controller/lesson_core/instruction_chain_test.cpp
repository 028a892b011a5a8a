/*
 * Tests InstructionChain, which plays the shown task instruction and then its sub-task, each from
 * its own folder on its own player. When a recording is null or unreadable, that instruction is
 * spoken instead. The chain starts the IdleReminder once the sub-task ends. The shown callback is
 * read on each call, so tests change shown between calls. The lastPlayed and repeatTask roles are
 * aliases that the chain points at the player it used, and repeatLast replays from there. The idle
 * reminder shares the idleScenario player, and idleReminderFollows detects its timer by checking
 * whether that player gained a play within 10 s.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/instruction_chain.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;
using testing::FakeAudioPlayer;

class InstructionChainTest : public ::testing::Test {
protected:
    // Downcasts to the fixture's fake player so a test can end playback.
    FakeAudioPlayer& player(LessonPlayer role) { return static_cast<FakeAudioPlayer&>(*players.get(role)); }
    // Whether the idle timer runs: its reminder sounds 10 s on.
    bool idleReminderFollows()
    {
        const auto before = player(LessonPlayer::idleScenario).playedBytes().size();
        fixture.scheduler.advance(10'000);
        return player(LessonPlayer::idleScenario).playedBytes().size() > before;
    }
    QStringList spoken() const
    {
        // Gathers texts from every engine created, since a speech request may get a new engine.
        QStringList texts;
        for (const auto& engine : fixture.speech.engines())
            texts << engine->spokenTexts();
        return texts;
    }

    testing::LessonFixture fixture;
    QStringList readFiles;
    // The shared reader logs folder plus name and throws for missing.mp3, which exercises the
    // speech fallback.
    ContentFileReader read = [this](const QString& folder, const QString& name) {
        readFiles << folder + name;
        if (name == "missing.mp3")
            throw AppError("missing");
        return name.toUtf8();
    };
    LessonPlayers players{fixture.audioPlayers,
                          {LessonPlayer::task, LessonPlayer::subTask, LessonPlayer::lastPlayed, LessonPlayer::repeatTask,
                           LessonPlayer::idleScenario}};
    SpeechRequester speech{fixture.scheduler, fixture.speech, {}};
    ShownInstructions shown{SpokenInstruction{"Task", "task.mp3"}, SpokenInstruction{"Sub-task", "sub.mp3"}};
    int replays = 0;
    // A 10 s interval with up to five reminders. The replays counter rises whenever a reminder's
    // follow callback runs.
    IdleReminder idle{fixture.services, players.get(LessonPlayer::idleScenario), speech,
                      IdleReminderSettings{10s, 5, {"Press a key"}, {"idle.mp3"}, "I\\", {}, read},
                      [this] { ++replays; }};
    InstructionChain chain{fixture.services, players, speech, idle, {"T\\", "S\\", read}, [this] { return shown; }};
};

TEST_F(InstructionChainTest, TaskThenSubTaskThenTheIdleTimerAndOneSubTaskHoweverOftenStarted)
{
    // Started twice, the task file is read twice after the 300 ms delay, yet the sub-task is read
    // only once.
    chain.playTaskAndSubTask();
    chain.playTaskAndSubTask();
    fixture.scheduler.advance(299);
    EXPECT_TRUE(readFiles.isEmpty());
    fixture.scheduler.advance(1);
    EXPECT_EQ(readFiles, (QStringList{"T\\task.mp3", "T\\task.mp3"}));
    // Once the task starts, both alias roles point at the task player.
    EXPECT_EQ(players.get(LessonPlayer::lastPlayed), players.get(LessonPlayer::task));
    EXPECT_EQ(players.get(LessonPlayer::repeatTask), players.get(LessonPlayer::task));

    // Ending the task reads the sub-task at once, with no delay, and moves lastPlayed to the
    // sub-task player.
    player(LessonPlayer::task).finishPlaying();
    EXPECT_EQ(readFiles.size(), 3);
    EXPECT_EQ(readFiles.last(), "S\\sub.mp3");
    EXPECT_EQ(players.get(LessonPlayer::lastPlayed), players.get(LessonPlayer::subTask));
    // The idle timer waits for the sub-task to end, not the task.
    EXPECT_FALSE(idleReminderFollows());

    player(LessonPlayer::subTask).finishPlaying();
    EXPECT_TRUE(idleReminderFollows());
}

// Without a task on screen the chain stalls at the task, unless the lesson reports the task
// player completed so the sub-task's instruction still follows.
TEST_F(InstructionChainTest, WithoutATaskTheSubTaskFollowsOnlyWhereTheTaskPlayerIsCompleted)
{
    shown = {std::nullopt, SpokenInstruction{"Sub-task", "sub.mp3"}};
    // The fixture's chain is disposed so that only the chain under test reacts when players end.
    chain.dispose();
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        readFiles.clear();
        InstructionChainSettings settings{"T\\", "S\\", read};
        settings.completeTaskPlayerWithoutTask = complete;
        InstructionChain withoutTask{fixture.services, players, speech, idle, settings, [this] { return shown; }};
        withoutTask.playTaskAndSubTask();
        fixture.scheduler.advance(300);
        EXPECT_EQ(readFiles, complete ? QStringList{"S\\sub.mp3"} : QStringList{});
        // Stopping both players lets the next case start with idle players.
        player(LessonPlayer::task).stop();
        player(LessonPlayer::subTask).stop();
    }
}

TEST_F(InstructionChainTest, InstructionsWithoutRecordingsAreSpokenOneAfterTheOtherAndNullTextIsNeverSaid)
{
    shown = {SpokenInstruction{"Task", "NULL"}, SpokenInstruction{"Sub-task", "null"}};
    chain.playTaskAndSubTask();
    // 350 ms is enough for the task's spoken text to start.
    fixture.scheduler.advance(350);
    EXPECT_EQ(spoken(), QStringList{"Task"});
    fixture.newestSpeech().finishSpeaking();
    fixture.scheduler.advance(50);
    // The sub-task is spoken only after the task's speech ends.
    EXPECT_EQ(spoken(), (QStringList{"Task", "Sub-task"}));
    EXPECT_FALSE(idleReminderFollows());
    fixture.newestSpeech().finishSpeaking();
    EXPECT_TRUE(idleReminderFollows());

    // Text that is literally null counts as empty: nothing is said, and the task completes at
    // once.
    shown = {SpokenInstruction{"null", "null"}, SpokenInstruction{"null", "null"}};
    chain.playTaskAndSubTask();
    fixture.scheduler.advance(350);
    EXPECT_TRUE(idleReminderFollows());  // the empty task text completes; the sub-task has nothing to say
    EXPECT_FALSE(spoken().contains("null"));
}

// The walk-through's spoken task leaves its sub-task to "next"; the next sub-task, spoken, is said
// once, though its speech ends on the task player the task's lead waited for.
TEST_F(InstructionChainTest, ASpokenTaskThatDoesNotLeadOnLeavesTheNextSpokenSubTaskSaidOnce)
{
    chain.dispose();
    InstructionChainSettings settings{"T\\", "S\\", read};
    // With spokenTaskLeadsOn off, the end of the task's speech does not start the sub-task, so
    // sub.mp3 is never read. This constructor also takes no idle reminder.
    settings.spokenTaskLeadsOn = false;
    InstructionChain walkThrough{fixture.services, players, speech, settings, [this] { return shown; }};
    shown = {SpokenInstruction{"Task", "null"}, SpokenInstruction{"Sub-task", "sub.mp3"}};
    walkThrough.playTaskAndSubTask();
    fixture.scheduler.advance(350);
    fixture.newestSpeech().finishSpeaking();
    fixture.scheduler.advance(1000);
    EXPECT_TRUE(readFiles.isEmpty());

    shown = {std::nullopt, SpokenInstruction{"Next sub-task", "null"}};
    walkThrough.playSubTask();
    fixture.scheduler.advance(50);
    fixture.newestSpeech().finishSpeaking();
    fixture.scheduler.advance(1000);
    // Next sub-task appears once, so the task's earlier wait on the task player does not say it a
    // second time.
    EXPECT_EQ(spoken(), (QStringList{"Task", "Next sub-task"}));
}

TEST_F(InstructionChainTest, AMissingSubTaskFileStartsTheIdleTimerAndSpeaksItsText)
{
    // With no task, playSubTask goes straight to the sub-task, whose file throws when read.
    shown.task.reset();
    shown.subTask = SpokenInstruction{"Sub-task", "missing.mp3"};
    chain.playSubTask();
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken(), QStringList{"Sub-task"});
    fixture.newestSpeech().finishSpeaking();
    EXPECT_TRUE(idleReminderFollows());
}

TEST_F(InstructionChainTest, TheReplayRepeatsTheLastFileOrElseTheLastSpokenText)
{
    shown = {std::nullopt, SpokenInstruction{"Sub-task", "null"}};
    // Nothing has played yet, so this repeatLast says nothing.
    chain.repeatLast();
    chain.playSubTask();
    fixture.scheduler.advance(50);
    fixture.newestSpeech().finishSpeaking();
    // With no file played, the replay repeats the last spoken text.
    chain.repeatLast();
    fixture.scheduler.advance(50);
    EXPECT_EQ(spoken(), (QStringList{"Sub-task", "Sub-task"}));

    shown.subTask = SpokenInstruction{"Sub-task", "sub.mp3"};
    chain.playSubTask();
    player(LessonPlayer::subTask).finishPlaying();
    shown.subTask = SpokenInstruction{"Later", "null"};
    // A later spoken sub-task does not replace the last file, so repeatLast below still reads
    // sub.mp3.
    chain.playSubTask();
    fixture.scheduler.advance(50);
    readFiles.clear();
    chain.repeatLast();
    EXPECT_EQ(readFiles, QStringList{"S\\sub.mp3"});
    // The replay plays on the lastPlayed alias, and its end also starts the idle timer.
    fixture.scheduler.runPending();
    player(LessonPlayer::lastPlayed).finishPlaying();
    EXPECT_TRUE(idleReminderFollows());
}

TEST_F(InstructionChainTest, NothingPlaysAfterDispose)
{
    chain.playTaskAndSubTask();
    // Dispose cancels the pending 300 ms task start and turns the later calls into no-ops.
    chain.dispose();
    chain.playSubTask();
    chain.repeatLast();
    fixture.scheduler.advance(1000);
    EXPECT_TRUE(readFiles.isEmpty());
    EXPECT_TRUE(spoken().isEmpty());
}

}  // namespace
}  // namespace tavrinex
