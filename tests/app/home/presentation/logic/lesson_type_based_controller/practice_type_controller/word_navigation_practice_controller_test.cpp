/*
 * Tests WordNavigationPracticeController on tasks in course HI. It checks Control-arrow moves by
 * whole words, and that the cursor is put back after a wrong key or a key-up while blocked. It
 * also checks the beep at the end of the text and that the first task's text and cursor carry into
 * the next task. Finally, it checks how wordNavigationKeyCode turns input names into key codes in
 * different courses.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_navigation_practice_controller.h"

#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

class WordNavigationPracticeTest : public TextBoxPracticeLesson<WordNavigationPracticeController> {
protected:
    // Wraps one tap in Control, so the key-up is judged with Control held.
    void controlTap(std::uint64_t key)
    {
        fx.keyboard.press(controlKey);
        fx.keyboard.tap(key);
        fx.keyboard.release(controlKey);
    }
};

TEST_F(WordNavigationPracticeTest, ControlArrowsMoveByWordsAWrongKeyPutsTheCursorBackAndTheEdgesBeep)
{
    storeTasks({{u"ab cd"_s, {{u"RightArrow"_s, 4}, {u"RightArrow"_s, 0}, {u"RightArrow"_s, 0}}},
                {u"other text"_s, {{u"leftarrow"_s, 0}}}});
    start();
    ASSERT_EQ(box().text(), u"ab cd"_s);
    EXPECT_EQ(box().cursor(), 0);

    controlTap(rightKey);
    throughDialog();
    finishSpeech(3);
    EXPECT_EQ(lastVerdict(), std::optional(true));
    // Control with Right from 0 jumps past "ab " to offset 3.
    EXPECT_EQ(box().cursor(), 3);

    // Right without Control: wrong, and the cursor goes back.
    fx.keyboard.tap(rightKey);
    // A bare Right moves one character to 4 at once; the wrong verdict 100 ms later puts the
    // cursor back at 3.
    EXPECT_EQ(box().cursor(), 4);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().cursor(), 3);
    throughDialog();
    finishSpeech(3);
    EXPECT_EQ(lastVerdict(), std::optional(false));

    // Reaching the end, and pressing again at the end: right, the beep before the dialog.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        const int beepsBefore = beeps();
        const auto dialogs = fx.dialogs.requests().size();
        controlTap(rightKey);
        fx.scheduler.advance(100);
        EXPECT_EQ(box().cursor(), 5);
        // Waits for the beep in 10 ms steps, up to 1 s; the unchanged dialog count checked next
        // shows the beep comes before the dialog.
        for (int step = 0; step < 100 && beeps() == beepsBefore; ++step)
            fx.scheduler.advance(10);
        EXPECT_EQ(beeps(), beepsBefore + 1);
        EXPECT_EQ(fx.dialogs.requests().size(), dialogs);
        throughDialog();
        finishSpeech(3);
        EXPECT_EQ(lastVerdict(), std::optional(true));
    }

    // The next task keeps the first task's text and the cursor; a plain name asks for its key.
    EXPECT_EQ(box().text(), u"ab cd"_s);
    EXPECT_EQ(controller->textTask()->preloadedText, u"ab cd"_s);
    // The name leftarrow maps to the bare Left key, and Left without Control moves the cursor one
    // character, from 5 to 4.
    answer(leftKey);
    EXPECT_EQ(lastVerdict(), std::optional(true));
    EXPECT_EQ(box().cursor(), 4);
}

TEST_F(WordNavigationPracticeTest, AKeyUpWhileBlockedPutsTheAcceptedCursorBack)
{
    storeTasks({{u"ab cd"_s, {{u"RightArrow"_s, 0}, {u"RightArrow"_s, 0}}}});
    start();
    controlTap(rightKey);
    fx.scheduler.advance(100);
    ASSERT_EQ(controller->currentSelection(), TextSelection::caret(3));
    // The key-down moves the blocked box from 3 to 2; the key-up returns it to the accepted 3.
    fx.keyboard.press(leftKey);
    EXPECT_EQ(box().cursor(), 2);
    fx.keyboard.release(leftKey);
    EXPECT_EQ(box().cursor(), 3);
    EXPECT_EQ(box().text(), u"ab cd"_s);
}

TEST_F(WordNavigationPracticeTest, TheControlArrowNamesHoldInEveryCourseAndOtherNamesUseTheCoursesTable)
{
    struct Case {
        QString course;
        QString input;
        std::optional<QString> code;
    };
    // The two arrow names, even with blanks around them, give C-prefixed codes in both HI and DE.
    // Lowercase leftarrow falls to the course's table, which gives the bare Left code. An unknown
    // name gives no code.
    const Case cases[] = {
        {u"HI"_s, u"RightArrow"_s, u"C4294968067"_s},
        {u"HI"_s, u" LeftArrow "_s, u"C4294968066"_s},
        {u"HI"_s, u"leftarrow"_s, u"4294968066"_s},
        {u"DE"_s, u"RightArrow"_s, u"C4294968067"_s},
        {u"HI"_s, u"no such key"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.course + u' ' + c.input).toStdString());
        fx.chooseCourse(c.course);
        EXPECT_EQ(wordNavigationKeyCode(c.input), c.code);
    }
}

}  // namespace
}  // namespace tavrinex
