/*
 * Tests KeyStrokesController, which lists a course's help keys, speaks them and leaves on a double
 * F4. SetUp stores four key rows with recordings whose bytes name the row, then pushes the help
 * keys screen onto the screen stack. open builds a controller on fake services; its exit step
 * records which screen was on top, and its first-row focus request increments a counter. The tests
 * check how instruction rows are ordered, when the first row gets focus, how a row's key and
 * description are spoken, and the F4 timing.
 */
#include "home/presentation/logic/key_strokes/key_strokes_controller.h"

#include "core/database/tables/othermaster_keystrokes_table.h"
#include "core/util/keys/named_keys.h"
#include "home/data/repo/home_repository.h"
#include "platform/preferences_store.h"
#include "support/database_test.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/fake_text_to_speech.h"
#include "support/lesson_session.h"
#include "support/manual_clock.h"
#include "support/qstring_printer.h"
#include "support/stored_lesson_course.h"
#include "support/table_rows.h"
#include "support/virtual_scheduler.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

using testing::FakeAudioPlayer;
using testing::LessonScreenStack;
using testing::StoredLessonCourse;

const std::uint64_t f4 = named_keys::f4.toString().toULongLong();

// The "HI" course's help keys, opened over a lesson screen: rows stored as A, the instruction
// I1, B and the instruction I2, each with a recorded key name and description.
class KeyStrokesControllerTest : public testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        StoredLessonCourse::chooseCourse();
        for (const QString key : {"A", "instruction", "B", " Instruction "}) {
            // Row ids run 1 to 4 in stored order: "A" 1, "instruction" 2, "B" 3, " Instruction "
            // 4.
            const QString id = QString::number(++rowCount);
            testing::insertRow<OtherMasterKeyStrokesTable>(database().database(),
                                                  {{"server_id", id},
                                                   {"key", key},
                                                   {"description", "What " + id + " does"},
                                                   {"key_audio", "key_" + id + ".wav"},
                                                   {"description_audio", "description_" + id + ".wav"},
                                                   {"course_language_id", StoredLessonCourse::code}});
            // The recording's bytes, "key 1" and so on, name its row in playedBytes.
            StoredLessonCourse::storeRecording({"keystrokes", "audios", "keys"}, "key_" + id + ".wav",
                                               "key " + id.toUtf8());
            StoredLessonCourse::storeRecording({"keystrokes", "audios", "descriptions"}, "description_" + id + ".wav",
                                               "description " + id.toUtf8());
        }
        screens.navigator.push(Route::page(QString(), [] { return LessonScreenStack::screen("help keys"); }));
    }

    std::unique_ptr<KeyStrokesController> open()
    {
        auto controller = std::make_unique<KeyStrokesController>(
            KeyStrokesController::Services{scheduler, clock, keyboard, players, speech, repository, screens.navigator},
            [this] {
                // Recorded at call time, so it shows whether the help keys were still on top.
                exitCalls << screens.topScreen();
            });
        controller->setFirstRowFocus([this] { ++firstRowFocusRequests; });
        return controller;
    }
    FakeAudioPlayer& keyPlayer() { return *players.players().at(0); }
    FakeAudioPlayer& descriptionPlayer() { return *players.players().at(1); }
    QStringList keysOf(const std::vector<OtherMasterKeyStrokesTableData>& rows) const
    {
        QStringList keys;
        for (const auto& row : rows)
            keys << row.key;
        return keys;
    }

    int rowCount = 0;
    testing::VirtualScheduler scheduler;
    // A fixed wall time tied to the virtual scheduler.
    testing::ManualClock clock{WallTime(std::chrono::seconds(1'700'000'000)), &scheduler};
    testing::FakeKeyboard keyboard;
    testing::FakeAudioPlayerFactory players{scheduler};
    testing::FakeTextToSpeechFactory speech;
    PlatformServices services{.scheduler = &scheduler};
    LessonScreenStack screens{services};
    HomeRepository repository{HomeRemoteDatasource::instance()};
    QStringList exitCalls;
    int firstRowFocusRequests = 0;
};

// viewState keeps the stored order, while keyStrokesList puts the two instruction rows first, id 4
// before 2 whatever their case and spaces, then "A" and "B" as stored; focus comes exactly 500 ms
// after open.
TEST_F(KeyStrokesControllerTest, InstructionRowsComeFirstNewestFirstAndRowOneIsFocusedHalfASecondLater)
{
    auto help = open();
    const KeyStrokesViewState state = help->viewState.value();
    EXPECT_TRUE(state.started && !state.loading && state.loadedOk);
    ASSERT_TRUE(state.keyStrokes);
    EXPECT_EQ(keysOf(*state.keyStrokes), QStringList({"A", "instruction", "B", " Instruction "}));
    EXPECT_EQ(keysOf(help->keyStrokesList()), QStringList({" Instruction ", "instruction", "A", "B"}));
    scheduler.advance(499);
    EXPECT_EQ(firstRowFocusRequests, 0);
    scheduler.advance(1);
    EXPECT_EQ(firstRowFocusRequests, 1);
}

TEST_F(KeyStrokesControllerTest, WithoutAStoredCourseTheListStaysLoading)
{
    // Removing the stored course leaves the list loading and never focuses a row.
    sharedPreferencesStore().remove(QStringLiteral("current_course_language_client_release_2"));
    auto help = open();
    EXPECT_TRUE(help->viewState.value().loading);
    scheduler.advance(1000);
    EXPECT_EQ(firstRowFocusRequests, 0);
}

// The argument indexes keyStrokesList: 2 is "A" (id 1) and 3 is "B" (id 3). Both key names play,
// but only B's description follows.
TEST_F(KeyStrokesControllerTest, AFocusedRowSaysItsKeyThenItsDescriptionAndOnlyTheNewestRowGoesOn)
{
    auto help = open();
    help->speakCurrentInstruction(2);  // "A", row id 1
    scheduler.runPending();
    EXPECT_EQ(keyPlayer().playedBytes().back(), "key 1");
    help->speakCurrentInstruction(3);  // "B", row id 3, before A's name has ended
    scheduler.runPending();
    keyPlayer().finishPlaying();
    scheduler.runPending();
    EXPECT_EQ(keyPlayer().playedBytes(), std::vector<QByteArray>({"key 1", "key 3"}));
    EXPECT_EQ(descriptionPlayer().playedBytes(), std::vector<QByteArray>({"description 3"}));
}

// With the key recording missing, "A" is spoken in hi-IN and the description waits for that speech
// to end.
TEST_F(KeyStrokesControllerTest, AMissingKeyRecordingIsSpokenAndTheDescriptionFollows)
{
    database().database().execute(QStringLiteral("UPDATE other_master_key_strokes_table SET key_audio = 'gone.wav'"), {});
    auto help = open();
    help->speakCurrentInstruction(2);
    const auto& engine = *speech.engines().back();
    EXPECT_EQ(engine.spokenTexts(), QStringList({"A"}));
    EXPECT_EQ(engine.language(), "hi-IN");
    EXPECT_TRUE(descriptionPlayer().playedBytes().empty());
    speech.engines().back()->finishSpeaking();
    EXPECT_EQ(descriptionPlayer().playedBytes(), std::vector<QByteArray>({"description 1"}));
}

// Two F4 taps 199 ms apart or less run the exit step with the help keys still on top, then return
// to the lesson and release this controller's first player; 200 ms or more does nothing.
TEST_F(KeyStrokesControllerTest, F4ReleasedTwiceWithin199MsRunsTheCallersStepThenLeaves)
{
    const struct {
        int gap;
        bool leaves;
    } cases[] = {{150, true}, {199, true}, {200, false}, {250, false}};
    for (const auto& c : cases) {
        exitCalls.clear();
        const std::size_t first = players.players().size();
        auto help = open();
        keyboard.tap(f4);
        scheduler.advance(c.gap);
        keyboard.tap(f4);
        // The caller's step runs while the help keys are still on top.
        EXPECT_EQ(exitCalls, c.leaves ? QStringList({"help keys"}) : QStringList()) << c.gap;
        EXPECT_EQ(screens.topScreen(), c.leaves ? "lesson" : "help keys") << c.gap;
        EXPECT_EQ(players.players().at(first)->state() == PlayerState::released, c.leaves) << c.gap;
        if (c.leaves) {
            // Its handler is gone with it.
            keyboard.tap(f4);
            EXPECT_EQ(exitCalls.size(), 1) << c.gap;
        }
        // Restores the help keys screen and lets time pass before the next gap.
        help.reset();
        if (screens.topScreen() != "help keys")
            screens.navigator.push(Route::page(QString(), [] { return LessonScreenStack::screen("help keys"); }));
        scheduler.advance(1000);
    }
}

}  // namespace
}  // namespace tavrinex
