/*
 * Opens the practice and text acquaintance screens the way the route table does, over an
 * acquaintance lesson fixture with sub-tasks stored in a real database. A screen is built from the
 * shared context, shown active, focused and given time for two utterances. It is then checked for
 * what it draws and for staying silent to the screen reader. The navigation tests also follow the
 * screen past its spoken introduction and back to the lesson list.
 */
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/character_without_kana_matra_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/navigation_practice_screen.h"
#include "home/presentation/view/lesson_type_based_screens/acquaintance_type_screen/text_acquaintance_screens.h"

#include "support/accessibility_probe.h"
#include "support/acquaintance_lesson.h"
#include "support/event_loop_wait.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The screens as the route table opens them, over the lesson's fakes and a real database.
class PracticeScreensTest : public testing::AcquaintanceLesson<CharacterPracticeController> {
protected:
    // Shows and focuses the screen before finishing two utterances, so the checks see the state
    // after the opening speech.
    template <typename Screen>
    std::unique_ptr<Screen> open()
    {
        auto screen = std::make_unique<Screen>(fx.context);
        testing::showActive(*screen);
        screen->setFocus();
        finishSpeech(2);
        return screen;
    }

    // Returns the first visible label whose text matches exactly, or null when none does.
    static const QLabel* labelShowing(const QWidget& screen, const QString& text)
    {
        for (const QLabel* label : screen.findChildren<QLabel*>())
            if (label->text() == text && label->isVisibleTo(&screen))
                return label;
        return nullptr;
    }

    // The lesson speaks for itself: the screen reader finds its focus and nothing to say.
    static void expectNothingForTheScreenReader(QWidget& screen)
    {
        EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
        EXPECT_EQ(testing::namesInAccessibleTree(screen), QStringList());
    }
};

TEST_F(PracticeScreensTest, CharacterPracticeShowsTheExpectedInputLargeBehindTheTitle)
{
    storeSubTasks({u"k"_s});
    const auto screen = open<CharacterPracticeScreen>();
    expectNothingForTheScreenReader(*screen);
    const QLabel* input = labelShowing(*screen, u"k"_s);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->font().pixelSize(), 40);
    EXPECT_TRUE(input->font().bold());
}

TEST_F(PracticeScreensTest, WithoutKanaMatraDrawsTheInputInItsFont)
{
    storeSubTasks({u"Enter"_s});
    const auto screen = open<CharacterWithoutKanaMatraPracticeScreen>();
    expectNothingForTheScreenReader(*screen);
    const QLabel* input = labelShowing(*screen, u"Enter"_s);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->font().family(), u"SpecialKey"_s);
}

TEST_F(PracticeScreensTest, TheTextAcquaintanceScreensShowTheirInstructionsBehindTheTitle)
{
    storeSubTasks({u"Tab"_s});
    // Factories rather than screens, so each is built inside the loop and destroyed at the end of
    // its iteration before the next one opens.
    const std::vector<std::function<std::unique_ptr<QWidget>()>> screens{
        [this] { return open<CharacterEditingAcquaintanceScreen>(); },
        [this] { return open<CharacterNavigationAcquaintanceScreen>(); },
        [this] { return open<NavigationAcquaintanceScreen>(); },
        [this] { return open<WordNavigationAcquaintanceScreen>(); },
    };
    for (const auto& openScreen : screens) {
        const auto screen = openScreen();
        // The screen's object name tags any failure with the case it came from.
        SCOPED_TRACE(screen->objectName().toStdString());
        expectNothingForTheScreenReader(*screen);
        EXPECT_NE(labelShowing(*screen, u"Find the keys"_s), nullptr);
        EXPECT_NE(labelShowing(*screen, u"Press it"_s), nullptr);
        // The stored sub-task's input must not appear as a label on these screens.
        EXPECT_EQ(labelShowing(*screen, u"Tab"_s), nullptr) << "the expected key is not shown";
    }
}

TEST_F(PracticeScreensTest, NavigationPracticeShowsTheBoxesOnceTheIntroductionHasPassed)
{
    storeSubTasks({u"DownArrow"_s, u"DownArrow"_s});
    auto screen = std::make_unique<NavigationPracticeScreen>(fx.context);
    testing::showActive(*screen);
    screen->setFocus();
    // Before the speech ends, the boxes are not yet drawn.
    fx.scheduler.advance(400);
    expectNothingForTheScreenReader(*screen);
    EXPECT_EQ(labelShowing(*screen, u"Lesson 1"_s), nullptr);

    finishSpeech();
    expectNothingForTheScreenReader(*screen);
    for (const QString& box : {u"Lesson 1"_s, u"Lesson 2"_s, u"Lesson 3"_s}) {
        const QLabel* label = labelShowing(*screen, box);
        ASSERT_NE(label, nullptr) << box.toStdString();
        // Of the three boxes only the first one's style sheet mentions green.
        EXPECT_EQ(label->styleSheet().contains(u"green"_s), box == u"Lesson 1"_s) << box.toStdString();
    }
}

// A sub-lesson of the introduction alone ends without a learner's key; its screen still lets
// go of the keyboard.
TEST_F(PracticeScreensTest, NavigationPracticeRemovesItsKeyHandlerAfterAnIntroductionAlone)
{
    testing::LogCapture log;
    storeSubTasks({u"DownArrow"_s});
    auto screen = std::make_unique<NavigationPracticeScreen>(fx.context);
    testing::showActive(*screen);
    finishSpeech();
    // Waits for the lesson list to come back on top; the test stops here if it never does.
    ASSERT_TRUE(testing::waitUntil([this] { return topScreen() == u"list"_s; }));
    EXPECT_EQ(log.lines(LogChannel::Developer).count(u"Char acquaintance keyboard is disposed"_s), 1);
    EXPECT_TRUE(fx.dialogs.requests().empty());
    // Destroying the screen after it has already released the keyboard must not log a second
    // disposal.
    screen.reset();
    EXPECT_EQ(log.lines(LogChannel::Developer).count(u"Char acquaintance keyboard is disposed"_s), 1);
}

}  // namespace
}  // namespace tavrinex
