/*
 * Tests IdleReminder, which waits its interval after restart, then plays a drawn message recording
 * or speaks the text, and calls the instructions callback two seconds after that sound ends. Each
 * reminder raises a count. Once the count reaches the maximum, restart schedules nothing until
 * resetCount is called. The tests call restart by hand where the instructions would end. Every
 * reminder plays on the same FakeAudioPlayer, which keeps all its plays, so tests compare its size
 * before and after.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/idle_reminder.h"

#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using namespace std::chrono_literals;

class IdleReminderTest : public ::testing::Test {
protected:
    // Reminders every 40 s (a configured interval of 10 s), two in a row; "missing.mp3" cannot be read.
    IdleReminderSettings settings(QStringList messages = {"कुछ दबाइए", "आगे बढ़िए"},
                                  QStringList audios = {"first.mp3", "second.mp3"}, int maxCount = 2)
    {
        // The language lambda fixes hi-IN for spoken reminders.
        return {40s, maxCount, messages, audios, "C:\\content\\messages\\",
                [] { return QString("hi-IN"); },
                [this](const QString& folder, const QString& name) {
                    readFiles << folder + name;
                    if (name == "missing.mp3")
                        throw AppError("missing");
                    return name.toUtf8();
                }};
    }
    std::unique_ptr<IdleReminder> makeReminder(IdleReminderSettings settings)
    {
        // Every reminder shares the one fake player, so plays from earlier reminders in the same
        // test stay in played().
        return std::make_unique<IdleReminder>(fixture.services, player, speech, std::move(settings),
                                              [this] { ++instructionsPlayed; });
    }
    std::vector<QByteArray> played() const { return player->playedBytes(); }

    testing::LessonFixture fixture;
    std::shared_ptr<testing::FakeAudioPlayer> player = std::make_shared<testing::FakeAudioPlayer>(fixture.scheduler);
    SpeechRequester speech{fixture.scheduler, fixture.speech, {}};
    QStringList readFiles;
    int instructionsPlayed = 0;
};

TEST_F(IdleReminderTest, TwoRemindersEachFollowedByTheInstructionsThenSilenceUntilAKey)
{
    auto reminder = makeReminder(settings());
    // The queued values feed the text and recording draws. The checks below show they yield
    // first.mp3 for the first reminder and second.mp3 for the second.
    fixture.random.queue({1, 0, 0, 1});
    reminder->restart();
    // One millisecond short of the 40 s interval, nothing has played yet.
    fixture.scheduler.advance(39'999);
    EXPECT_TRUE(played().empty());
    fixture.scheduler.advance(1);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(readFiles, QStringList{"C:\\content\\messages\\first.mp3"});  // message and audio drawn apart

    player->finishPlaying();
    // The instructions follow exactly 2000 ms after the recording ends.
    fixture.scheduler.advance(1999);
    EXPECT_EQ(instructionsPlayed, 0);
    fixture.scheduler.advance(1);
    EXPECT_EQ(instructionsPlayed, 1);

    reminder->restart();  // the end of the instructions
    fixture.scheduler.advance(40'000);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1], "second.mp3");
    player->finishPlaying();
    fixture.scheduler.advance(2000);
    EXPECT_EQ(instructionsPlayed, 2);

    reminder->restart();
    // With the count at its maximum of 2, even 200 s of idle time brings no third reminder.
    fixture.scheduler.advance(200'000);
    EXPECT_EQ(played().size(), 2u);
    EXPECT_EQ(reminder->count(), 2);

    // Only resetCount followed by restart brings the reminders back.
    reminder->resetCount();
    reminder->restart();
    fixture.scheduler.advance(40'000);
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(IdleReminderTest, AReminderWithoutAPlayableRecordingIsSpokenOnItsOwnEngineAndStillFollowed)
{
    const struct {
        const char* name;
        QStringList audios;
    } cases[] = {{"missing file", {"missing.mp3"}}, {"no recordings", {}}};
    for (const auto& c : cases) {
        instructionsPlayed = 0;
        auto reminder = makeReminder(settings({"कुछ दबाइए"}, c.audios));
        reminder->restart();
        fixture.scheduler.advance(40'000);
        auto& engine = fixture.newestSpeech();
        EXPECT_EQ(engine.spokenTexts(), QStringList{"कुछ दबाइए"}) << c.name;
        EXPECT_EQ(engine.language(), "hi-IN") << c.name;
        EXPECT_EQ(engine.rate(), 0.5) << c.name;  // untouched

        engine.finishSpeaking();
        fixture.scheduler.advance(2000);
        EXPECT_EQ(instructionsPlayed, 1) << c.name;
    }
}

TEST_F(IdleReminderTest, WithoutMessagesAReminderPassesSilentlyCountsAndIsNotFollowed)
{
    // With no texts the reminder still counts, but it neither plays nor speaks, and the
    // instructions never follow.
    auto reminder = makeReminder(settings({}, {"first.mp3"}));
    reminder->restart();
    fixture.scheduler.advance(40'000);
    EXPECT_EQ(reminder->count(), 1);
    EXPECT_TRUE(played().empty());
    for (const auto& engine : fixture.speech.engines())
        EXPECT_TRUE(engine->spokenTexts().isEmpty());
    fixture.scheduler.advance(100'000);
    EXPECT_EQ(instructionsPlayed, 0);

    // With a maximum of 0, restart never schedules a reminder.
    auto never = makeReminder(settings({"कुछ दबाइए"}, {"first.mp3"}, 0));
    never->restart();
    fixture.scheduler.advance(100'000);
    EXPECT_EQ(never->count(), 0);
    EXPECT_TRUE(played().empty());
}

TEST_F(IdleReminderTest, NothingSoundsOrRunsAfterDispose)
{
    auto spoken = makeReminder(settings({"कुछ दबाइए"}, {"missing.mp3"}));
    spoken->restart();
    fixture.scheduler.advance(40'000);
    auto& engine = fixture.newestSpeech();
    // Disposing during speech stops the engine, and the later finishSpeaking must not lead to the
    // instructions.
    spoken->dispose();
    EXPECT_FALSE(engine.isSpeaking());
    engine.finishSpeaking();

    auto played = makeReminder(settings());
    played->restart();
    fixture.scheduler.advance(40'000);
    player->finishPlaying();
    // Disposed inside the 2000 ms gap after playback, so the instructions never run.
    played->dispose();

    auto waiting = makeReminder(settings());
    waiting->restart();
    // Disposed while still waiting out the interval, so no reminder plays.
    waiting->dispose();
    const auto playsBefore = player->playedBytes().size();
    fixture.scheduler.advance(100'000);
    EXPECT_EQ(instructionsPlayed, 0);
    EXPECT_EQ(player->playedBytes().size(), playsBefore);
}

}  // namespace
}  // namespace tavrinex
