/*
 * Tests the text-box practice frame shared by the character navigation and character editing
 * controllers. The first test covers textBoxKeyIdentity, which turns a key event, the held
 * modifiers and an optional course into the identity string used in judging. The others use
 * TextBoxPracticeLesson fixtures and check the box's cursor around Control, key-ups while blocked,
 * Tab and taps outside. Each fixture test stores tasks, calls start, then drives keys through the
 * fake keyboard and advances the scheduler.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_editing_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_navigation_practice_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_key_identity.h"
#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

// The identity is the logical key number, prefixed with C when Control is held or S when Shift is
// held; with both held it carries only S. With course de the physical key's number (0x7001C is
// 458780) replaces the logical one; with no course the logical 121 stays.
TEST(TextBoxPracticeKeyIdentityTest, ShiftReplacesControlAndOnlyAStoredGermanCourseTranslates)
{
    const KeyEvent right{.type = KeyEvent::Type::Up, .logicalKey = rightKey};
    const KeyEvent letterY{.type = KeyEvent::Type::Up, .logicalKey = 121, .physicalKey = 0x7001C, .label = u"z"_s};
    struct Case {
        KeyEvent event;
        HeldModifiers held;
        std::optional<QString> course;
        QString identity;
    };
    const Case cases[] = {
        {right, {}, u"HI"_s, u"4294968067"_s},
        {right, {.control = true}, u"HI"_s, u"C4294968067"_s},
        {right, {.shift = true}, u"HI"_s, u"S4294968067"_s},
        {right, {.shift = true, .control = true}, u"HI"_s, u"S4294968067"_s},
        {letterY, {}, u"de"_s, u"458780"_s},
        {letterY, {}, std::nullopt, u"121"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity.toStdString());
        EXPECT_EQ(textBoxKeyIdentity(c.event, c.held, c.course), c.identity);
    }
}

class TextBoxPracticeFrameTest : public TextBoxPracticeLesson<CharacterNavigationPracticeController> {};

TEST_F(TextBoxPracticeFrameTest, ControlReleasedAfterTheArrowIsIgnoredAndReleasedBeforeItLeavesTheBareArrow)
{
    storeTasks({{u"salad"_s, {{u"RightArrow"_s, 0}, {u"RightArrow"_s, 1}}}});
    start();
    // Released within the arrow's wait: counted, it would replace the arrow's judgement.
    fx.keyboard.press(controlKey);
    fx.keyboard.tap(rightKey);
    fx.keyboard.release(controlKey);
    throughDialog();
    EXPECT_EQ(lastVerdict(), std::optional(false));

    // Here Control goes up before the arrow does, so the arrow's key-up is judged with no modifier
    // held, and the verdict is right.
    fx.keyboard.press(controlKey);
    fx.keyboard.press(rightKey);
    fx.keyboard.release(controlKey);
    fx.keyboard.release(rightKey);
    throughDialog();
    EXPECT_EQ(lastVerdict(), std::optional(true));
}

TEST_F(TextBoxPracticeFrameTest, AKeyUpWhileBlockedPutsTheCursorBackWhereTheRightAnswerLeftIt)
{
    storeTasks({{u"salad"_s, {{u"RightArrow"_s, 0}, {u"RightArrow"_s, 4}}}});
    start();
    // From caret 0 the right arrow leaves caret 1 after 100 ms, the place the right answer settles
    // on.
    fx.keyboard.tap(rightKey);
    fx.scheduler.advance(100);
    EXPECT_EQ(controller->currentSelection(), TextSelection::caret(1));
    // The right dialog is up; the box moves on key-down, the key-up puts it back.
    for (int step = 0; step < 400 && !fx.dialogs.topDialog(); ++step)
        fx.scheduler.advance(10);
    ASSERT_TRUE(fx.dialogs.topDialog());
    fx.keyboard.press(rightKey);
    fx.keyboard.repeat(rightKey);
    // The key-down and one repeat move the blocked box two steps, from 1 to 3.
    EXPECT_EQ(box().cursor(), 3);
    fx.keyboard.release(rightKey);
    EXPECT_EQ(box().cursor(), 1);
    EXPECT_EQ(box().text(), u"salad"_s);
}

class TextBoxPracticeFocusTest : public TextBoxPracticeLesson<CharacterEditingPracticeController> {};

TEST_F(TextBoxPracticeFocusTest, TabBeepsAfter300MsGivesTheBoxItsCursorBackAndIsJudged)
{
    storeInputs({u"क"_s, u"म"_s});
    start();
    fx.keyboard.tap(keyFor(u"क"_s));
    fx.scheduler.advance(1000);
    // The text was replaced: no cursor until the box has the focus again.
    ASSERT_EQ(box().text(), u"क"_s);
    EXPECT_EQ(box().cursor(), -1);
    // Tab gives the one-character text its cursor at the end at once, but the beep comes only
    // after exactly 300 ms: none at 299, one at 300.
    const int before = beeps();
    fx.keyboard.tap(tabKey);
    EXPECT_EQ(box().cursor(), 1);
    fx.scheduler.advance(299);
    EXPECT_EQ(beeps(), before);
    fx.scheduler.advance(1);
    EXPECT_EQ(beeps(), before + 1);
    // The first Tab still leads to a feedback dialog that opens and closes.
    throughDialog();
    finishSpeech(3);

    // Free again: Tab is an answer like any other, and wrong here.
    fx.keyboard.tap(tabKey);
    fx.scheduler.advance(100);
    throughDialog();
    EXPECT_EQ(lastVerdict(), std::optional(false));
}

TEST_F(TextBoxPracticeFocusTest, ATapAnywhereGivesTheBoxWithoutACursorItsCursorAtTheEnd)
{
    storeInputs({u"क"_s});
    start();
    fx.keyboard.tap(keyFor(u"क"_s));
    fx.scheduler.advance(1000);
    ASSERT_EQ(box().cursor(), -1);
    // With the cursor at -1, a tap outside puts a caret at the end of the text, offset 1.
    controller->handleTapOutside();
    EXPECT_EQ(box().selection(), TextSelection::caret(1));
}

}  // namespace
}  // namespace tavrinex
