/*
 * Drives KeyAcquaintanceController, where each sub-task names a group of keys (Escape, a row, the
 * function keys or every key) and the learner presses keys until the group is complete. Each press
 * is judged 200 ms after its tap: a key outside the group beeps, and a key in the group has its
 * glyph shown. Completing a group brings the praise dialog 3000 ms after the judgement. Tests also
 * cover the Delete and backslash row positions read from preferences, the F10 help, the double
 * Enter that ends exploration, and the keyboard-blocked flag kept in Constants.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_acquaintance_controller.h"

#include "support/acquaintance_lesson.h"
#include "platform/preferences_store.h"
#include "support/event_loop_wait.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Key codes as the fake keyboard sends them; leftShift is held with press and release to make
// shifted keys.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t escapeKey = 4294967323;
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t f9Key = 4294969353;
constexpr std::uint64_t f10Key = 4294969354;
constexpr std::uint64_t f1Key = 4294969345;
constexpr std::uint64_t leftShift = 8589934850;

class KeyAcquaintanceTest : public testing::AcquaintanceLesson<KeyAcquaintanceController> {
protected:
    const KeyAcquaintanceViewState& state() { return controller->viewState().value(); }
    // A key released and judged after its 200 ms.
    void release(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(200);
    }
    // Every asset played by any fake audio player, in order; each beep adds one sound/beep.mp3
    // entry.
    QStringList beeps() const
    {
        QStringList played;
        for (const auto& player : fx.audioPlayers.players())
            played += player->playedAssets();
        return played;
    }
};

TEST_F(KeyAcquaintanceTest, EscapeGroupIsPraisedThreeSecondsAfterItsOneKey)
{
    storeSubTasks({u"Escape"_s, u"12 keys in row2"_s});
    start();
    // 'q' is outside the Escape group, so after 200 + 300 ms it has beeped and no glyph is shown.
    release('q');
    fx.scheduler.advance(300);
    EXPECT_EQ(beeps(), QStringList{u"sound/beep.mp3"_s});
    EXPECT_FALSE(state().extra.keyGlyph);

    release(escapeKey);
    EXPECT_EQ(state().extra.keyGlyph, u"É"_s);
    EXPECT_EQ(state().extra.fontFamily, u"SpecialKey"_s);
    // The keyboard stays blocked from the completing key until the next sub-task is shown.
    EXPECT_TRUE(Constants::keyboardBlocked);
    // 2 s before the praise, which shows its picture a second later.
    fx.scheduler.advance(2900);
    EXPECT_FALSE(fx.dialogs.topDialog());
    fx.scheduler.advance(100);
    ASSERT_TRUE(fx.dialogs.topDialog());
    EXPECT_EQ(fx.dialogs.topDialog()->imagePath, u"images/right.png"_s);

    throughFeedbackDialog();
    EXPECT_TRUE(state().showSubTaskInfoSuccess);
    EXPECT_EQ(state().extra.keyGlyph, u"É"_s);
    finishSpeech();
    EXPECT_EQ(state().subTask->expectedInput, u"12 keys in row2"_s);
    EXPECT_FALSE(state().extra.keyGlyph);
    EXPECT_FALSE(Constants::keyboardBlocked);
    // Only the praise dialog was requested; the beep for 'q' made no dialog.
    EXPECT_TRUE(fx.dialogs.requests().size() == 1U);
}

TEST_F(KeyAcquaintanceTest, RowIsCompleteOnceEachKeyWasPressedWithDeleteAndBackslashWhereTheLearnerSaid)
{
    // As the dubious-keys dialog of the lesson list stores them.
    sharedPreferencesStore().set(u"delete_key_row_position_client_release_2"_s, std::int64_t(2));
    sharedPreferencesStore().set(u"backslash_key_row_position_client_release_2"_s, std::int64_t(2));
    storeSubTasks({u"12 keys in row2"_s, u"Escape"_s});
    start();
    // The Hindi row: 1 to 0, minus, equals, Backspace; then Delete and backslash.
    const std::uint64_t row[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '=', 4294967304, 4294967423};
    for (std::uint64_t key : row) {
        // Each key is pressed twice; a repeated key counts once, so the double presses cannot
        // complete the row early.
        release(key);
        release(key);
    }
    fx.scheduler.advance(3000);
    EXPECT_FALSE(fx.dialogs.topDialog()) << "backslash is still missing";
    release('\\');
    fx.scheduler.advance(3000);
    EXPECT_TRUE(fx.dialogs.topDialog());
}

TEST_F(KeyAcquaintanceTest, F10ShowsItsHelpAtOnceSpeaksItLaterAndIsJudgedToo)
{
    storeSubTasks({u"12 keys out of (12 function keys and/or delete key)"_s});
    start();
    // F10 shows its help text at the tap itself, before the 200 ms judgement, and keeps it through
    // that judgement; the next key hides it, and the help is spoken 2000 ms later.
    fx.keyboard.tap(f10Key);
    EXPECT_TRUE(state().extra.showF10Text);
    fx.scheduler.advance(200);
    EXPECT_EQ(state().extra.keyGlyph, u"°"_s);
    EXPECT_TRUE(state().extra.showF10Text);

    release('q');
    EXPECT_FALSE(state().extra.showF10Text);
    fx.scheduler.advance(2000);
    EXPECT_TRUE(fx.spokenTexts().contains(controller->f10HelpText().value()));
    EXPECT_TRUE(controller->f10HelpText().value().startsWith(u"F10 विंडोज़"_s));
}

TEST_F(KeyAcquaintanceTest, ExplorationEndsTheLessonOnADoubleEnter)
{
    storeSubTasks({u"All the keys on the keyboard"_s});
    start();
    // No shortcut key acts here: F9 twice is two keys named.
    release(f9Key);
    release(f9Key);
    EXPECT_EQ(topScreen(), u"lesson"_s);
    EXPECT_EQ(state().extra.keyGlyph, u"®"_s);
    finishSpeech();

    // Two Enters 300 ms apart end the exploration group: the first is named, and the second leaves
    // for the list instead of being named again.
    const auto spokenBefore = fx.spokenTexts().size();
    fx.keyboard.tap(enterKey);
    fx.scheduler.advance(300);
    fx.keyboard.tap(enterKey);
    EXPECT_EQ(state().extra.keyGlyph, u"Â"_s);
    // Reaching the list is awaited with waitUntil rather than by advancing the scheduler.
    ASSERT_TRUE(testing::waitUntil([&] { return topScreen() == u"list"_s; }));
    finishSpeech();
    // Enter was named once: the second press ended the lesson instead.
    EXPECT_EQ(fx.spokenTexts().size(), spokenBefore + 1);
    // Ending the lesson writes exactly one progress row, for sub-lesson S1, marked completed.
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].sublesson_id, u"S1"_s);
    EXPECT_EQ(rows[0].lesson_completed, 1);
}

TEST_F(KeyAcquaintanceTest, ShiftedKeysAndShortcutKeysAreJudgedLikeAnyOtherKey)
{
    storeSubTasks({u"12 keys in row2"_s});
    start();
    // Shift+1 is not the same key as '1' for the group, so it beeps and shows no glyph.
    fx.keyboard.press(leftShift);
    fx.keyboard.tap('1');
    fx.keyboard.release(leftShift);
    fx.scheduler.advance(500);
    EXPECT_EQ(beeps().size(), 1);
    EXPECT_FALSE(state().extra.keyGlyph);

    // F1 opens no help-keys screen here, and a double F9 restarts nothing: the first is judged.
    release(f1Key);
    fx.scheduler.advance(300);
    EXPECT_EQ(beeps().size(), 2);
    // Two F9 taps 300 ms apart are judged as keys: the first makes the third beep, and the
    // navigator stays two screens deep on the lesson.
    fx.keyboard.tap(f9Key);
    fx.scheduler.advance(300);
    fx.keyboard.tap(f9Key);
    fx.scheduler.advance(2000);
    EXPECT_EQ(beeps().size(), 3);
    EXPECT_EQ(topScreen(), u"lesson"_s);
    EXPECT_EQ(fx.navigator.depth(), 2);
}

TEST_F(KeyAcquaintanceTest, ExplorationKeepsTheKeyboardBlockedUntilTheBeep)
{
    storeSubTasks({u"All the keys on the keyboard"_s});
    start();
    // With Shift+a in exploration, the keyboard is still blocked at 200 ms although evaluation is
    // over, and it unblocks only when the beep plays by 500 ms.
    fx.keyboard.press(leftShift);
    fx.keyboard.tap('a');
    fx.keyboard.release(leftShift);
    fx.scheduler.advance(200);
    EXPECT_TRUE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
    fx.scheduler.advance(300);
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_EQ(beeps(), QStringList{u"sound/beep.mp3"_s});
}

TEST_F(KeyAcquaintanceTest, WithoutAGroupOrContentTheDoubleF4LeavesForTheLessonList)
{
    // One pass uses a sub-task with the unknown group "Row 7" and the other stores no content at
    // all; loadedOk follows whether anything was stored.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
        if (stored)
            storeSubTasks({u"Row 7"_s});
        // A lesson screen is pushed first so that the double F4 has a lesson to leave for the
        // list.
        fx.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("lesson"); }));
        start();
        EXPECT_EQ(state().loadedOk, stored);
        // Without a known group, Escape is ignored: no glyph is shown and the keyboard is not
        // blocked.
        release(escapeKey);
        EXPECT_FALSE(state().extra.keyGlyph);
        EXPECT_FALSE(Constants::keyboardBlocked);
        // Two quick F4 taps return to the lesson list within 300 ms.
        fx.keyboard.tap(f4Key);
        fx.keyboard.tap(f4Key);
        fx.scheduler.advance(300);
        EXPECT_EQ(topScreen(), u"list"_s);
    }
}

}  // namespace
}  // namespace tavrinex
