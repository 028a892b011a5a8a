/*
 * Opens every test type screen through its factory function over a lesson in course EN. It checks
 * that each starts with a silent focus, shows nothing in the accessible tree and draws its text
 * box at the width of its type. Before each screen the sub-lesson S1 is run again, then the screen
 * is shown, focused and given time for two utterances. The line editing and navigation tests also
 * press Enter once and count the attempt, checking which success labels exist afterwards.
 */
#include "home/presentation/view/lesson_type_based_screens/test_type_screen/test_type_screens.h"

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/character_test_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"
#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The fixture adds nothing to the acquaintance lesson setup over a character test controller.
class TestTypeScreensTest : public testing::AcquaintanceLesson<CharacterTestController> {};

TEST_F(TestTypeScreensTest, EachTestFocusesTheLessonTitleAndDrawsItsBoxAtItsWidth)
{
    struct ScreenCase {
        std::unique_ptr<QWidget> (*open)(ScreenContext&);
        QString name;
        int boxWidth;
    };
    // Box widths run from 300 to 800 pixels depending on the test type.
    const ScreenCase cases[] = {{characterTestScreen, u"CharacterTest"_s, 800},
                                {wordTestScreen, u"WordTest"_s, 500},
                                {characterEditingTestScreen, u"CharacterEditingTest"_s, 300},
                                {sentenceTestScreen, u"SentenceTest"_s, 500},
                                {wordEditingTestScreen, u"WordEditingTest"_s, 500}};
    fx.chooseCourse(u"EN"_s);
    // The one stored sub-task serves every case; only the lesson run is repeated.
    storeSubTasks({u"cat"_s});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        fx.runSubLessons({u"S1"_s});
        const auto screen = c.open(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);

        EXPECT_EQ(screen->objectName(), c.name);
        // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
        const auto* box = screen->findChild<LessonTextBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width(), c.boxWidth);
    }
}

TEST_F(TestTypeScreensTest, TheLineEditingTestShowsItsLinesUnderTheFocusedTitleAndNeverTheSuccessText)
{
    fx.chooseCourse(u"EN"_s);
    fx.storeTasks(u"S1"_s, {{.instruction = u"Edit the lines"_s,
                             .subTasks = {{.expectedInput = u"ab | cd"_s, .instruction = u"Hand it in"_s,
                                           .infoSuccess = u"Well done"_s}},
                             .preloadedText = u"ab |cd"_s}});
    fx.runSubLessons({u"S1"_s});
    // The line editing test has its own task: one sub-task whose expected input differs from the
    // preloaded text.
    const auto screen = lineEditingTestScreen(fx.context);
    testing::showActive(*screen);
    screen->setFocus();
    finishSpeech(2);

    EXPECT_EQ(screen->objectName(), u"LineEditingTest"_s);
    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
    const auto* box = screen->findChild<LessonTextBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 600);

    fx.keyboard.tap(4294967309);  // Enter
    fx.scheduler.advance(150);
    const auto labels = screen->findChildren<QLabel*>();
    // Labels are searched whether visible or not, so no copy of the success text may exist at all.
    EXPECT_TRUE(std::none_of(labels.begin(), labels.end(),
                             [](const QLabel* label) { return label->text().contains(u"Well done"_s); }));
    // The Enter press still counts as one attempt.
    EXPECT_EQ(Constants::totalAttempted, 1);
}

TEST_F(TestTypeScreensTest, EachNavigationTestFocusesTheLessonTitleAndExposesNeitherItsTextNorItsSuccess)
{
    struct ScreenCase {
        std::unique_ptr<QWidget> (*open)(ScreenContext&);
        QString name;
        int boxWidth;
        // The success text above and below the box, or none.
        qsizetype successTexts;
    };
    const ScreenCase cases[] = {{characterNavigationTestScreen, u"CharacterNavigationTest"_s, 300, 2},
                                {wordNavigationTestScreen, u"WordNavigationTest"_s, 640, 2},
                                {lineNavigationTestScreen, u"LineNavigationTest"_s, 500, 0}};
    fx.chooseCourse(u"EN"_s);
    // Two sub-tasks, so the first answer's success is shown rather than the test's end.
    const testing::StoredSubTask subTask{.instruction = u"Go to the start"_s, .infoSuccess = u"Well done"_s};
    fx.storeTasks(u"S1"_s, {{.instruction = u"Read the text"_s, .subTasks = {subTask, subTask},
                             .preloadedText = u"one two|three"_s}});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        fx.runSubLessons({u"S1"_s});
        const auto screen = c.open(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);

        EXPECT_EQ(screen->objectName(), c.name);
        // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
        const auto* box = screen->findChild<LessonTextBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->width(), c.boxWidth);

        // The answer's success text, where the type draws it, stays hidden as well.
        const int attempted = Constants::totalAttempted;
        fx.keyboard.tap(4294967309);  // Enter
        fx.scheduler.advance(600);
        ASSERT_EQ(Constants::totalAttempted, attempted + 1);
        const auto labels = screen->findChildren<QLabel*>();
        // Labels are counted whether visible or not: two copies for the character and word
        // navigation tests, none for line navigation.
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [](const QLabel* label) { return label->text() == u"Well done"_s; }),
                  c.successTexts);
        // The answer does not give the screen reader anything to say either.
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
        // Remaining speech is finished before the screen is destroyed at the end of the iteration.
        finishSpeech(4);
    }
}

}  // namespace
}  // namespace tavrinex
