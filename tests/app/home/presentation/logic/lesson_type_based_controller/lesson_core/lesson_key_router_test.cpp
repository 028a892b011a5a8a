/*
 * Tests LessonKeyRouter, which takes key-down and key-up events with held modifiers and turns each
 * release into an immediate command, a double-press shortcut, or an answer that is judged after a
 * wait. Ordinary keys wait 100 ms and F4 waits 2000 ms. A second press of the same key inside that
 * window becomes a shortcut, and neither press is judged. TapTracker reads the fixture clock.
 * Judging sets the global keyboardBlocked and evaluationInProgress flags, and endEvaluation clears
 * them before the next answer.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_key_router.h"

#include "core/util/session/constant.h"
#include "support/lesson_fixture.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// These are the logical key values handed to the router, and the labeler prints them as plain
// numbers in the log.
constexpr std::uint64_t keyA = 97, keyB = 98, keyF1 = 4294969345, keyF2 = 4294969346, keyF4 = 4294969348,
                        keyF10 = 4294969354,
                        controlLeft = 8589934848, shiftLeft = 8589934850;

class LessonKeyRouterTest : public ::testing::Test {
protected:
    // Starts the clock 5 s in, well past the 2000 ms window, before any press.
    LessonKeyRouterTest() { fixture.scheduler.advance(5000); }

    LessonKeyCommands commands()
    {
        LessonKeyCommands result;
        // Every release counted as activity bumps idleResets, which tests compare against the
        // number of releases.
        result.resetIdle = [this] { ++idleResets; };
        result.showHelpKeys = [this] { log << "help"; };
        result.skipSubLesson = [this] { log << "skip"; };
        result.shortcut = [this](const QString& key) { log << "shortcut " + key; };
        result.evaluate = [this](const QString& key) { log << "judge " + key; };
        return result;
    }
    // A key-up after `after` ms, with its key-down just before.
    void release(std::uint64_t key, std::int64_t after = 0, HeldModifiers held = {})
    {
        fixture.scheduler.advance(after);
        router.handle({KeyEvent::Type::Down, false, key, 0, {}}, held);
        router.handle({KeyEvent::Type::Up, false, key, 0, {}}, held);
    }
    // Ends the evaluation as a closed feedback dialog would.
    void endEvaluation() { Constants::keyboardBlocked = Constants::evaluationInProgress = false; }

    testing::LessonFixture fixture;
    TapTracker taps{fixture.clock};
    QStringList log;
    int idleResets = 0;
    // A 100 ms wait for ordinary keys, 2000 ms for the longer wait, and a labeler that prefixes S
    // while shift is held.
    LessonKeyRouter router{fixture.services, taps,
                           {std::chrono::milliseconds(100), std::chrono::milliseconds(2000),
                            [](const KeyEvent& event, HeldModifiers held) {
                                return (held.shift ? "S" : "") + QString::number(event.logicalKey);
                            }},
                           commands()};
};

TEST_F(LessonKeyRouterTest, ALetterIsJudgedAfterItsWaitAndTwoKeysWithinItAreJudgedOnceAsTheLater)
{
    release(keyA);
    fixture.scheduler.advance(99);
    EXPECT_TRUE(log.isEmpty());
    fixture.scheduler.advance(1);
    EXPECT_EQ(log, QStringList{"judge 97"});
    // Judging blocks the keyboard and marks an evaluation until endEvaluation clears both flags.
    EXPECT_TRUE(Constants::keyboardBlocked);
    EXPECT_TRUE(Constants::evaluationInProgress);

    endEvaluation();
    log.clear();
    release(keyA, 2000);
    // B comes 50 ms after A, inside A's 100 ms wait, so only B is judged.
    release(keyB, 50);
    fixture.scheduler.advance(500);
    EXPECT_EQ(log, QStringList{"judge 98"});
    // Three releases mean three idle resets: the first A, the second A, and B.
    EXPECT_EQ(idleResets, 3);
}

TEST_F(LessonKeyRouterTest, ADoublePressIsAShortcutAndNeitherPressIsJudged)
{
    release(keyA);
    // The same key again 50 ms later, within its 100 ms window, is a shortcut.
    release(keyA, 50);
    fixture.scheduler.advance(3000);
    EXPECT_EQ(log, QStringList{"shortcut 97"});

    log.clear();
    release(keyF4, 2000);
    fixture.scheduler.advance(1999);
    EXPECT_TRUE(log.isEmpty());
    fixture.scheduler.advance(1);
    EXPECT_EQ(log, QStringList{"judge 4294969348"});  // a single F4 waits 2 s, then counts as an answer

    endEvaluation();
    log.clear();
    release(keyF4, 2000);
    // A second F4 1000 ms later is still inside F4's 2000 ms window, so it becomes a shortcut.
    release(keyF4, 1000);
    fixture.scheduler.advance(5000);
    EXPECT_EQ(log, QStringList{"shortcut 4294969348"});
}

TEST_F(LessonKeyRouterTest, CommandsActAtOnceAndAreNeverJudged)
{
    release(keyF10);
    // F10 acts as a shortcut at once, and a lone control key adds nothing to the log.
    release(controlLeft, 2000);
    fixture.scheduler.advance(3000);
    EXPECT_EQ(log, QStringList{"shortcut 4294969354"});

    log.clear();
    release(keyF1);
    EXPECT_EQ(log, QStringList{"help"});
    Constants::keyboardBlocked = Constants::evaluationInProgress = true;  // a feedback dialog is open
    // F1 shows help even while the keyboard is blocked.
    release(keyF1, 2000);
    fixture.scheduler.advance(200);
    EXPECT_EQ(log, QStringList{"help"});  // an ordinary key, not judged while blocked
}

TEST_F(LessonKeyRouterTest, ShiftPrefixesTheKeyAndItsOwnReleaseIsIgnored)
{
    fixture.scheduler.advance(2000);
    router.handle({KeyEvent::Type::Down, false, shiftLeft, 0, {}}, {true, false});
    router.handle({KeyEvent::Type::Down, false, keyA, 0, {}}, {true, false});
    router.handle({KeyEvent::Type::Up, false, keyA, 0, {}}, {true, false});
    // The shift release carries no held modifiers and is ignored, so only the shifted A is judged
    // and only one idle reset is counted.
    router.handle({KeyEvent::Type::Up, false, shiftLeft, 0, {}}, {});
    fixture.scheduler.advance(200);
    EXPECT_EQ(log, QStringList{"judge S97"});
    EXPECT_EQ(idleResets, 1);
}

// Shift+F2 as a hand plays it: Shift down, F2 down, F2 up, Shift up.
TEST_F(LessonKeyRouterTest, ShiftF2SkipsAtOnceUnlessAnAnswerIsBeingJudged)
{
    struct Case {
        const char* phase;
        bool blocked;
        bool evaluating;
        QStringList heard;
    };
    // Skip is refused only while evaluation is in progress; a blocked keyboard alone does not stop
    // it.
    const Case cases[] = {
        {"waiting for an answer", false, false, {"skip"}},
        {"a success recording playing", true, false, {"skip"}},
        {"a feedback dialog open", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        log.clear();
        Constants::keyboardBlocked = c.blocked;
        Constants::evaluationInProgress = c.evaluating;
        // Advancing 2 s separates each case's presses from those of the case before.
        fixture.scheduler.advance(2000);
        router.handle({KeyEvent::Type::Down, false, shiftLeft, 0, {}}, {true, false});
        router.handle({KeyEvent::Type::Down, false, keyF2, 0, {}}, {true, false});
        router.handle({KeyEvent::Type::Up, false, keyF2, 0, {}}, {true, false});
        router.handle({KeyEvent::Type::Up, false, shiftLeft, 0, {}}, {});
        fixture.scheduler.advance(3000);
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(LessonKeyRouterTest, NothingIsJudgedAfterDispose)
{
    release(keyA);
    router.dispose();
    // After dispose, neither A's pending judgment nor the new key is judged, and the keyboard
    // stays unblocked.
    release(keyB);
    fixture.scheduler.advance(3000);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(Constants::keyboardBlocked);
}

}  // namespace
}  // namespace tavrinex
