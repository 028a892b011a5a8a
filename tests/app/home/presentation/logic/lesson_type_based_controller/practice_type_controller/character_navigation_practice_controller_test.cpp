/*
 * Checks the character navigation practice in a text box. Each sub-task names an arrow key and a
 * caret place; the controller sets the box to that text and caret and judges the key. A right move
 * speaks the syllable after the new cursor, or beeps at an end, and a wrong key makes it put the
 * box back. TextBoxPracticeLesson supplies the stored tasks, the box, beep counts and the speech
 * log, and start() must come before any key. The last test follows a finished lesson into the next
 * one while its progress save is still being posted.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_navigation_practice_controller.h"

#include "core/database/tables/sub_lesson_table.h"
#include "support/event_loop_wait.h"
#include "support/table_rows.h"
#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

class CharacterNavigationPracticeTest : public TextBoxPracticeLesson<CharacterNavigationPracticeController> {};

TEST_F(CharacterNavigationPracticeTest, EachSubTaskStartsAtItsPlaceAndARightKeySaysTheSyllableAfterTheCursor)
{
    // Each task is a text and its sub-tasks, each an expected key name and the caret place the box
    // is given before that key.
    storeTasks({{u"किताब"_s, {{u"RightArrow"_s, 1}, {u"RightArrow"_s, 4}, {u"LeftArrow"_s, 2}}},
                {u"ab"_s, {{u"LeftArrow"_s, 9}}}});
    start();
    EXPECT_EQ(box().text(), u"किताब"_s);
    EXPECT_EQ(box().cursor(), 1);

    auto before = fx.spokenTexts().size();
    // Trace: the caret moves from 1 to 2, and the syllable spoken starts at 2, the letter there
    // with the vowel sign after it. The box then jumps to 4, where the next sub-task begins.
    answer(rightKey);
    // The cursor moves by UTF-16 units; the syllable takes the signs after it.
    EXPECT_TRUE(spokenSince(before).contains(u"ता"_s));
    EXPECT_EQ(controller->currentSelection(), TextSelection::caret(2));
    EXPECT_EQ(box().selection(), TextSelection::caret(4));

    // Right to the end: a beep, no syllable.
    int beepsBefore = beeps();
    // From 4 a right key reaches 5, the end of the five UTF-16 units, so there is only a beep; the
    // box is then set to the third sub-task's place 2.
    answer(rightKey);
    EXPECT_GT(beeps(), beepsBefore);
    EXPECT_EQ(box().cursor(), 2);

    // A wrong key: the cursor goes back where the last right answer left it.
    fx.keyboard.tap(rightKey);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().cursor(), 5);
    throughDialog();
    EXPECT_EQ(lastVerdict(), std::optional(false));
    before = fx.spokenTexts().size();
    // Left from 5 lands on 4, so the syllable spoken is the final letter alone.
    answer(leftKey);
    EXPECT_TRUE(spokenSince(before).contains(u"ब"_s));

    // The next task's text, its cursor kept inside it.
    EXPECT_EQ(box().text(), u"ab"_s);
    // The stored place 9 ends up as 2, the length of the two-unit text.
    EXPECT_EQ(box().selection(), TextSelection::caret(2));
}

TEST_F(CharacterNavigationPracticeTest, TheTextComesBackDuringATasksFirstSubTaskOnly)
{
    storeTasks({{u"salad"_s, {{u"RightArrow"_s, 2}, {u"RightArrow"_s, 3}}}});
    start();
    ASSERT_EQ(box().selection(), TextSelection::caret(2));
    // The box removes on key-down; a wrong answer puts the text and the last right cursor back.
    fx.keyboard.tap(backspaceKey);
    EXPECT_EQ(box().text(), u"slad"_s);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().text(), u"salad"_s);
    EXPECT_EQ(box().selection(), TextSelection::caret(0));
    throughDialog();

    answer(rightKey);
    ASSERT_FALSE(record().task);
    // Past the first sub-task the record carries no task, and a removal is left as the box made
    // it.
    fx.keyboard.tap(deleteKey);
    fx.scheduler.advance(100);
    EXPECT_EQ(box().text(), u"sald"_s);
    EXPECT_EQ(box().selection(), TextSelection::caret(1));
}

TEST_F(CharacterNavigationPracticeTest, TheNextLessonOpensWhileTheSaveIsStillOnItsWayAndItNamesTheFinishedLesson)
{
    Constants::lessonIdList = {u"L1"_s, u"L2"_s};
    Constants::listOfLessonTableData = {{.serverId = "L1", .number = 1, .name = "Keys"},
                                        {.serverId = "L2", .number = 2, .name = "Rows"}};
    insertRow<SubLessonTable>(database().database(),
                              {{"server_id", "S21"}, {"lesson_id", "L2"}, {"course_language_id", "HI"}});
    bool sentBeforeTheWelcomeScreen = true;
    int welcomeScreens = 0;
    // Records whether the progress POST had already reached the test server when the next lesson's
    // welcome screen was built.
    LessonScreens::setWelcomeScreenBuilder([&](ScreenContext&, bool) {
        ++welcomeScreens;
        sentBeforeTheWelcomeScreen = !sharedTestServer().requests("POST", "user_progress_trackings").empty();
        return std::make_unique<QWidget>();
    });
    storeTasks({{u"ab"_s, {{u"RightArrow"_s, 0}}}});
    start();
    answer(rightKey);
    finishSpeech(3);
    ASSERT_EQ(welcomeScreens, 1);
    EXPECT_FALSE(sentBeforeTheWelcomeScreen);
    // Index 1 is L2, the second entry of lessonIdList.
    EXPECT_EQ(Constants::activeLessonIndex, 1);

    // The save arrives later; it names L1, the lesson just finished, and the local progress table
    // holds one completed row for it.
    ASSERT_TRUE(waitUntil([] { return !sharedTestServer().requests("POST", "user_progress_trackings").empty(); }));
    const auto sent = sharedTestServer().requests("POST", "user_progress_trackings");
    EXPECT_NE(sent[0].body.find("L1"), std::string::npos);
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].lesson_id, "L1");
    EXPECT_EQ(rows[0].lesson_completed, 1);
    LessonScreens::setWelcomeScreenBuilder({});
}

}  // namespace
}  // namespace tavrinex
