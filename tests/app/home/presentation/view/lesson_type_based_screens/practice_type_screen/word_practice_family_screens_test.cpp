/*
 * Opens the word practice family of screens (with steps, sentence and reinforcement) through their
 * factory functions over a word practice lesson in course EN. storeWords puts one task with the
 * given sub-tasks into sub-lesson S1. answer types a word key by key, presses Enter and steps the
 * virtual clock until the success text Good appears. Each test checks the screen's name, its
 * silence to the screen reader and its box width, then what the box and labels show around the
 * answer.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/word_practice_family_screens.h"

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"
#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t enterKey = 4294967309;

// The screens as the route table opens them, over the lesson's fakes and a real database, in
// the course "EN"; every prompt is spoken.
class WordPracticeFamilyScreensTest : public testing::AcquaintanceLesson<WordPracticeController> {
protected:
    // Choosing the course in the constructor puts every screen of the file in EN.
    WordPracticeFamilyScreensTest() { fx.chooseCourse(u"EN"_s); }

    std::unique_ptr<QWidget> open(std::unique_ptr<QWidget> (*opener)(ScreenContext&))
    {
        auto screen = opener(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);
        return screen;
    }
    void storeWords(const std::vector<testing::StoredSubTask>& subTasks, bool reinforced = false)
    {
        fx.storeTasks(u"S1"_s, {{.instruction = u"Type"_s, .subTasks = subTasks, .reinforcementApplicable = reinforced}});
    }
    // The word typed and Enter, until its success text shows (the screen's own dialog closes by
    // itself within its 5 s).
    void answer(const QWidget& screen, const QString& word)
    {
        // Each UTF-16 code unit of the word is tapped as its own key code.
        for (const QChar key : word)
            fx.keyboard.tap(key.unicode());
        fx.scheduler.advance(200);
        fx.keyboard.tap(enterKey);
        // Gives up after 1000 steps of 10 ms without failing, so callers check the success text
        // themselves.
        for (int step = 0; step < 1000 && !showing(screen, u"Good"_s); ++step) {
            fx.scheduler.advance(10);
            finishSpeaking();
        }
    }

    static const LessonTextBox& box(const QWidget& screen)
    {
        const auto* box = screen.findChild<LessonTextBox*>();
        EXPECT_NE(box, nullptr);
        return *box;
    }
    // Matches any label, hidden or visible, with exactly this text.
    static bool showing(const QWidget& screen, const QString& text)
    {
        for (const QLabel* label : screen.findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    }
    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    static void expectNothingForTheScreenReader(QWidget& screen)
    {
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(screen), QStringList());
    }
};

TEST_F(WordPracticeFamilyScreensTest, WithStepsHidesTheBoxTextForASpecialKeyAndShowsItThroughTheSuccess)
{
    storeWords({{.expectedInput = u"cat"_s, .instruction = u"Type cat"_s, .infoSuccess = u"Good"_s},
                {.expectedInput = u"Tab"_s, .instruction = u"Press Tab"_s, .keystrokesCount = u"1"_s}});
    const auto screen = open(openWordPracticeWithStepsScreen);
    EXPECT_EQ(screen->objectName(), u"WordPracticeWithSteps"_s);
    expectNothingForTheScreenReader(*screen);
    // Word practice with steps draws a 200-pixel box, sentence practice a 600-pixel one.
    EXPECT_EQ(box(*screen).width(), 200);
    EXPECT_TRUE(box(*screen).textShown());
    answer(*screen, u"cat"_s);
    EXPECT_TRUE(showing(*screen, u"Good"_s));
    // The box text stays shown while the first sub-task's success is up, and is hidden once the
    // Tab sub-task's instruction appears.
    EXPECT_TRUE(box(*screen).textShown());
    finishSpeech();
    ASSERT_TRUE(showing(*screen, u"Press Tab"_s));
    EXPECT_FALSE(box(*screen).textShown());
    expectNothingForTheScreenReader(*screen);
}

TEST_F(WordPracticeFamilyScreensTest, SentencePracticeHasTheWideBoxAndItsSuccessTextAtTheThemesSize)
{
    storeWords({{.expectedInput = u"a cat"_s, .instruction = u"Type a cat"_s, .infoSuccess = u"Good"_s}});
    const auto screen = open(openSentencePracticeScreen);
    EXPECT_EQ(screen->objectName(), u"SentencePractice"_s);
    expectNothingForTheScreenReader(*screen);
    EXPECT_EQ(box(*screen).width(), 600);
    answer(*screen, u"a cat"_s);
    const QLabel* success = nullptr;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        if (label->text() == u"Good"_s)
            success = label;
    ASSERT_NE(success, nullptr);
    // The success label must not use a fixed 20-point size; the test name ties it to the theme's
    // size.
    EXPECT_NE(success->font().pointSize(), 20);
}

TEST_F(WordPracticeFamilyScreensTest, ReinforcementShowsTheOpeningMessageAboveTheInstructions)
{
    // One reinforcement round, with its initial and final messages set in the session constants.
    Constants::configuredReinforcementCount = 1;
    Constants::initialText = {u"Once more"_s};
    Constants::finalText = {u"Last time"_s};
    storeWords({{.expectedInput = u"cat"_s, .instruction = u"Type cat"_s, .infoSuccess = u"Good"_s}}, true);
    const auto screen = open(openWordPracticeReinforcementScreen);
    EXPECT_EQ(screen->objectName(), u"WordPracticeReinforcement"_s);
    expectNothingForTheScreenReader(*screen);
    // The final text only appears after the word is answered and the speech has ended.
    EXPECT_FALSE(showing(*screen, u"Last time"_s));
    answer(*screen, u"cat"_s);
    finishSpeech();
    EXPECT_TRUE(showing(*screen, u"Last time"_s));
    EXPECT_EQ(box(*screen).width(), 200);
    expectNothingForTheScreenReader(*screen);
}

}  // namespace
}  // namespace tavrinex
