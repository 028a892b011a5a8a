#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_editing_practice_controller.h"

#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

class CharacterEditingPracticeTest : public TextBoxPracticeLesson<CharacterEditingPracticeController> {};

TEST_F(CharacterEditingPracticeTest, TheLineIsBuiltAndEditedAndEachRemovedOrReachedCharacterIsHeard)
{
    storeInputs({u"क"_s, u"म"_s, u"ल"_s, u"Backspace"_s, u"LeftArrow"_s, u"Delete"_s});
    start();
    for (const QString& character : {u"क"_s, u"म"_s, u"ल"_s})
        answer(keyFor(character));
    EXPECT_EQ(box().text(), u"कमल"_s);
    // The right dialog has given the box its cursor back, at the end.
    EXPECT_EQ(box().cursor(), 3);

    struct Step {
        std::uint64_t key;
        QString text;
        int cursor;
        QString heard;
    };
    const Step steps[] = {
        {backspaceKey, u"कम"_s, 2, u"ल"_s},
        {leftKey, u"कम"_s, 1, u"म"_s},
        {deleteKey, u"क"_s, 1, u"म"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.heard.toStdString());
        const auto before = fx.spokenTexts().size();
        const auto dialogs = fx.dialogs.requests().size();
        fx.keyboard.tap(step.key);
        fx.scheduler.advance(100);
        EXPECT_EQ(box().text(), step.text);
        EXPECT_EQ(box().cursor(), step.cursor);
        // The dialog comes 3 s after the judgement, whatever the sound takes.
        fx.scheduler.advance(2999);
        EXPECT_EQ(fx.dialogs.requests().size(), dialogs);
        fx.scheduler.advance(1);
        EXPECT_EQ(fx.dialogs.requests().size(), dialogs + 1);
        EXPECT_TRUE(spokenSince(before).contains(step.heard)) << spokenSince(before).join(u',').toStdString();
        finishSpeech(3);
        ASSERT_FALSE(fx.dialogs.topDialog());
    }
    EXPECT_EQ(box().typedCharacters(), QStringList{u"क"_s});
}

TEST_F(CharacterEditingPracticeTest, AWrongKeyPutsBackTheLastRightTextAndItsCursorComesBackAtTheEnd)
{
    storeInputs({u"क"_s, u"म"_s, u"ल"_s});
    start();
    answer(keyFor(u"क"_s));
    answer(keyFor(u"म"_s));
    // Typed text never enters the box; a wrong Backspace's removal is undone.
    fx.keyboard.tap(backspaceKey);
    EXPECT_EQ(box().text(), u"क"_s);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().text(), u"कम"_s);
    // The selection of the last right answer was unset by its append: no cursor till the
    // dialog has closed.
    EXPECT_EQ(box().cursor(), -1);
    throughDialog();
    EXPECT_EQ(lastVerdict(), std::optional(false));
    EXPECT_EQ(box().selection(), TextSelection::caret(2));
}

TEST_F(CharacterEditingPracticeTest, TheEdgesOfTheTextBeepOrSayNothingAndStillCountAsRight)
{
    storeInputs({u"क"_s, u"RightArrow"_s, u"LeftArrow"_s, u"Backspace"_s, u"LeftArrow"_s, u"LeftArrow"_s,
                 u"Delete"_s, u"Delete"_s, u"RightArrow"_s});
    start();
    answer(keyFor(u"क"_s));
    struct Step {
        std::uint64_t key;
        QStringList heard;
        bool beeps;
    };
    const Step steps[] = {
        {rightKey, {}, true},             // at the end
        {leftKey, {u"क"_s}, false},       // reaches the start
        {backspaceKey, {}, false},        // removes nothing at the start
        {leftKey, {u"क"_s}, false},       // the count starts again after another key
        {leftKey, {}, true},              // the second in a row at the start
        {deleteKey, {u"क"_s}, false},     // removes the character after the cursor
        {deleteKey, {}, false},           // nothing left to remove
        {rightKey, {}, true},             // an empty box
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(&step - steps));
        const auto before = fx.spokenTexts().size();
        const int beepsBefore = beeps();
        answer(step.key);
        EXPECT_EQ(lastVerdict(), std::optional(true));
        QStringList heard = spokenSince(before);
        heard.removeAll(u"Well done"_s);
        heard.removeAll(u"Press RightArrow"_s);
        heard.removeAll(u"Press LeftArrow"_s);
        heard.removeAll(u"Press Backspace"_s);
        heard.removeAll(u"Press Delete"_s);
        EXPECT_EQ(heard, step.heard);
        EXPECT_EQ(beeps() > beepsBefore, step.beeps);
    }
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_TRUE(box().typedCharacters().isEmpty());
}

TEST_F(CharacterEditingPracticeTest, SpaceAddsABlankHeardAsSpaceAndAnInputIsAppendedWithItsBlanks)
{
    storeInputs({u"Space"_s, u" क "_s});
    start();
    const auto before = fx.spokenTexts().size();
    answer(' ');
    EXPECT_EQ(box().text(), u" "_s);
    EXPECT_TRUE(spokenSince(before).contains(u"space"_s));
    answer(keyFor(u"क"_s));
    EXPECT_EQ(box().text(), u"  क "_s);
    EXPECT_EQ(box().typedCharacters().size(), 4);
}

TEST_F(CharacterEditingPracticeTest, AWrongKeyBeforeAnyRightAnswerLeavesANewSubLessonsBoxEmpty)
{
    storeInputs({u"क"_s});
    start();
    answer(keyFor(u"क"_s));
    ASSERT_EQ(box().text(), u"क"_s);
    controller.reset();
    fx.runSubLessons({u"S1"_s});
    start();
    fx.keyboard.tap(backspaceKey);
    fx.scheduler.advance(100);
    EXPECT_TRUE(box().text().isEmpty());
    EXPECT_EQ(box().selection(), TextSelection::caret(0));
}

}  // namespace
}  // namespace tavrinex
