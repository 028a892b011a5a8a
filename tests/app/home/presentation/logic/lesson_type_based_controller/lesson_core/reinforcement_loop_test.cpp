/*
 * Tests ReinforcementLoop, which decides whether a reinforced task runs again, picks the message
 * that opens each repeat, and plays it as a recording or otherwise as speech before it calls a
 * follow-up. The fixture builds the loop on first use from its fields, so a test can change
 * repetitions, texts or audio, reset loop_, and get a loop built from the new values. Recordings
 * go through the read function, which throws for "missing.mp3" and otherwise returns folder plus
 * name as bytes, so played bytes show which file was used.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/reinforcement_loop.h"

#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;

// A task row whose only set field is whether reinforcement applies.
TaskTableData task(bool reinforced)
{
    TaskTableData row{};
    row.reinforcementApplicable = reinforced;
    return row;
}

class ReinforcementLoopTest : public ::testing::Test {
protected:
    ReinforcementLoop& loop()
    {
        // Built on first use, so fields changed before this point, or after loop_.reset(), are the
        // ones it is built from.
        if (!loop_)
            loop_ = std::make_unique<ReinforcementLoop>(
                players, speech, fixture.random,
                ReinforcementSettings{.repetitions = repetitions,
                                      .initialText = initialText,
                                      .finalText = finalText,
                                      .initialAudio = initialAudio,
                                      .finalAudio = {},
                                      .audioFolder = "R/",
                                      .read = read},
                [this](const QString& folder, const QString& name) { remembered << folder + name; });
        return *loop_;
    }
    // The reinforcement role's player, cast to the fake type the fixture makes.
    FakeAudioPlayer& player() { return static_cast<FakeAudioPlayer&>(*players.get(LessonPlayer::reinforcement)); }

    testing::LessonFixture fixture;
    LessonPlayers players{fixture.audioPlayers, {LessonPlayer::reinforcement}};
    SpeechRequester speech{fixture.scheduler, fixture.speech, {}};
    int repetitions = 2;
    QStringList initialText{"Once more", "Again please"};
    QStringList finalText{"Last time"};
    QStringList initialAudio{"open.mp3"};
    ContentFileReader read = [](const QString& folder, const QString& name) {
        if (name == "missing.mp3")
            throw AppError("missing");
        return (folder + name).toUtf8();
    };
    QStringList remembered;
    int followed = 0;
    std::unique_ptr<ReinforcementLoop> loop_;
};

TEST_F(ReinforcementLoopTest, AReinforcedTaskRunsAgainUntilTheCountIsUsedUpTheLastRunOpeningWithAFinalMessage)
{
    // A task without reinforcement never repeats.
    EXPECT_FALSE(loop().repeats(task(false)));
    ASSERT_TRUE(loop().repeats(task(true)));
    // With two repetitions the first repeat opens with the first initial text and its audio, and
    // the second, being the last, with the final text.
    const ReinforcementMessage first = loop().startRepetition();
    EXPECT_EQ(first.text, "Once more");
    EXPECT_EQ(first.audio, "open.mp3");
    ASSERT_TRUE(loop().repeats(task(true)));
    const ReinforcementMessage last = loop().startRepetition();
    EXPECT_EQ(last.text, "Last time");
    EXPECT_EQ(loop().count(), 2);
    // count has reached the two repetitions, so a third repeat is refused.
    EXPECT_FALSE(loop().repeats(task(true)));

    // The next task counts afresh.
    loop().moveOn();
    EXPECT_TRUE(loop().repeats(task(true)));
}

TEST_F(ReinforcementLoopTest, WithoutInitialOrFinalMessagesNothingRepeats)
{
    // Each run empties one of the two lists, and either empty list alone is enough to stop
    // repeats.
    for (const bool withoutFinal : {true, false}) {
        SCOPED_TRACE(withoutFinal);
        loop_.reset();
        initialText = withoutFinal ? QStringList{"Once more"} : QStringList{};
        finalText = withoutFinal ? QStringList{} : QStringList{"Last time"};
        EXPECT_FALSE(loop().repeats(task(true)));
    }
}

TEST_F(ReinforcementLoopTest, ARecordedMessageIsFollowedAtItsEndButAKeyStoppingItLeavesTheNextStepOut)
{
    const ReinforcementMessage message = loop().startRepetition();
    loop().play(message, [this] { ++followed; });
    // Lets the player take the recording and start it.
    fixture.scheduler.runPending();
    ASSERT_EQ(player().state(), PlayerState::playing);
    EXPECT_EQ(player().playedBytes().back(), "R/open.mp3");
    // F6 repeats it.
    EXPECT_EQ(remembered, QStringList{"R/open.mp3"});
    player().finishPlaying();
    fixture.scheduler.runPending();
    // The follow-up runs once, at the recording's end.
    EXPECT_EQ(followed, 1);

    loop().play(message, [this] { ++followed; });
    fixture.scheduler.runPending();
    // What a key does to the last played recording.
    players.stop(LessonPlayer::reinforcement);
    fixture.scheduler.advance(10'000);
    EXPECT_EQ(player().state(), PlayerState::stopped);
    // A stopped recording never calls its follow-up and is not replaced by speech, even ten
    // seconds later.
    EXPECT_EQ(followed, 1);
    EXPECT_TRUE(fixture.spokenTexts().isEmpty());
}

TEST_F(ReinforcementLoopTest, AMessageWithoutAPlayableRecordingIsSpokenAndFollowedAtItsEnd)
{
    // The second text's recording is missing; the third has none at its index.
    initialText << "One more go";
    initialAudio << "missing.mp3";
    for (const std::size_t index : {1, 2}) {
        SCOPED_TRACE(index);
        followed = 0;
        loop_.reset();
        // The queued random value picks the text index, and the audio at the same index goes with
        // it.
        fixture.random.queue({index});
        const ReinforcementMessage message = loop().startRepetition();
        loop().play(message, [this] { ++followed; });
        fixture.scheduler.runPending();
        fixture.scheduler.advance(50);
        ASSERT_TRUE(fixture.newestSpeech().isSpeaking());
        EXPECT_EQ(fixture.newestSpeech().spokenTexts().back(), initialText.at(qsizetype(index)));
        // The follow-up waits for the speech to end.
        EXPECT_EQ(followed, 0);
        fixture.newestSpeech().finishSpeaking();
        EXPECT_EQ(followed, 1);
    }
}

TEST_F(ReinforcementLoopTest, NothingSoundsOrFollowsAfterDispose)
{
    const ReinforcementMessage message = loop().startRepetition();
    loop().play(message, [this] { ++followed; });
    fixture.scheduler.runPending();
    loop().dispose();
    player().finishPlaying();
    loop().play(message, [this] { ++followed; });
    fixture.scheduler.advance(1000);
    // After dispose, neither the end of the playing recording nor a new play leads to the
    // follow-up.
    EXPECT_EQ(followed, 0);
    // Only the recording played before dispose was ever handed to the player.
    EXPECT_EQ(player().playedBytes().size(), 1U);
}

}  // namespace
}  // namespace tavrinex
