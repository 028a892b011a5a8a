/*
 * Checks line navigation in a text box. A task's text is split at "|" into the controller's line
 * list and shown in the box one line per row. Up and Down keys move a line index: reaching a line
 * speaks it, an empty line is silent, and moving past either end beeps.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/line_navigation_practice_controller.h"

#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

class LineNavigationPracticeTest : public TextBoxPracticeLesson<LineNavigationPracticeController> {};

TEST_F(LineNavigationPracticeTest, DownAndUpSayTheLineReachedUntrimmedAndBeepPastEitherEnd)
{
    // Four lines, the second with spaces around it and the third empty.
    storeTasks({{u"one| two ||three"_s,
                 {{u"UpArrow"_s, 0}, {u"DownArrow"_s, 0}, {u"DownArrow"_s, 0}, {u"DownArrow"_s, 0},
                  {u"DownArrow"_s, 0}, {u"UpArrow"_s, 0}}},
                {u"other|lines"_s, {{u"DownArrow"_s, 0}, {u"UpArrow"_s, 0}}}});
    start();
    EXPECT_EQ(controller->lineList(), (QStringList{u"one"_s, u" two "_s, QString(), u"three"_s}));
    EXPECT_EQ(box().text(), u"one\ntwo\n\nthree"_s);
    EXPECT_EQ(box().cursor(), 0);

    // right is the expected verdict, heard the line spoken, and line the index after the key.
    struct Step {
        std::uint64_t key;
        bool right;
        std::optional<QString> heard;  // none: a beep
        int line;
    };
    const Step steps[] = {
        {upKey, true, std::nullopt, 0},      // above the first line
        {downKey, true, u" two "_s, 1},
        {downKey, true, QString(), 2},       // the empty line: silence
        {upKey, false, QString(), 2},        // wrong: the line stays
        {downKey, true, u"three"_s, 3},
        {downKey, true, std::nullopt, 3},    // below the last line
        {upKey, true, QString(), 2},
        // The second task keeps the first task's lines and the line reached.
        {downKey, true, u"three"_s, 3},
        {upKey, true, QString(), 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(int(&step - steps));
        const auto before = fx.spokenTexts().size();
        const int beepsBefore = beeps();
        answer(step.key);
        EXPECT_EQ(lastVerdict(), std::optional(step.right));
        EXPECT_EQ(controller->currentLineIndex(), step.line);
        EXPECT_EQ(beeps() > beepsBefore, !step.heard);
        QStringList heard = spokenSince(before);
        // Only texts equal to a line count as heard, so instructions and feedback spoken in
        // between are dropped.
        const QStringList lines{u" two "_s, u"three"_s, u"one"_s};
        heard.erase(std::remove_if(heard.begin(), heard.end(), [&](const QString& text) { return !lines.contains(text); }),
                    heard.end());
        // A beep and an empty line both expect nothing heard; they differ only in the beep count.
        EXPECT_EQ(heard, step.heard && !step.heard->isEmpty() ? QStringList{*step.heard} : QStringList{});
    }
    EXPECT_EQ(box().text(), u"one\ntwo\n\nthree"_s);
}

TEST_F(LineNavigationPracticeTest, TheBoxMovesByLinesButAWrongKeyPutsOnlyTheCursorBack)
{
    storeTasks({{u"ab|cd"_s, {{u"UpArrow"_s, 0}}}});
    start();
    fx.keyboard.tap(downKey);
    // Down moves the box to 3, the start of "cd" after "ab" and its newline; the wrong answer puts
    // it back to 0.
    EXPECT_EQ(box().cursor(), 3);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().cursor(), 0);
    throughDialog();
    // A removal is no answer's to undo: the text stays as the box left it.
    fx.keyboard.tap(deleteKey);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().text(), u"b\ncd"_s);
    EXPECT_EQ(controller->lineList(), (QStringList{u"ab"_s, u"cd"_s}));
}

}  // namespace
}  // namespace tavrinex
