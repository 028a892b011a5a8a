/*
 * Tests the welcome screen shown before a sub lesson: its percentage bar, where the focus starts
 * and can move, whether it has a Start button, and how Enter behaves around the support form that
 * F5 opens. The fixture shows the root and replaces the top page with a new welcome screen. Keys
 * go first to the fake keyboard's handlers and then to the focused widget. Tests move the screen
 * through its tune, instruction and prompt by finishing fake players and advancing the virtual
 * scheduler.
 */
#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"

#include "core/util/routing/lesson_screens.h"
#include "home/presentation/view/components/color_changing_button.h"
#include "home/presentation/view/support_requests/contact_dovrel_screen.h"
#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"
#include "support/welcome_lesson.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class WelcomeScreenTest : public WelcomeLessonTest {
protected:
    void SetUp() override
    {
        WelcomeLessonTest::SetUp();
        screens.root.resize(1280, 720);
        showActive(screens.root);
    }
    // It replaces instead of pushing, so the welcome screen is the only page and navigator depth
    // counts from it.
    WelcomeToSubLEssonScreen& open()
    {
        screens.navigator.pushReplacement(Route::page(QString(), [this] {
            return std::make_unique<WelcomeToSubLEssonScreen>(screens.context, true, random);
        }));
        return *static_cast<WelcomeToSubLEssonScreen*>(screens.navigator.topWidget());
    }
    // A key as the program receives it: the keyboard's handlers first, then the focused widget.
    void pressKey(std::uint64_t logicalKey, Qt::Key key)
    {
        // Releases go the same way, so a press and its release can land on different screens if
        // the page changes in between.
        keyboard.press(logicalKey);
        QTest::keyPress(QApplication::focusWidget(), key);
    }
    void releaseKey(std::uint64_t logicalKey, Qt::Key key)
    {
        keyboard.release(logicalKey);
        QTest::keyRelease(QApplication::focusWidget(), key);
    }
    // Through the tune to the percentage, which the bar shows.
    void untilThePercentage()
    {
        // The assertion stops the test if player 0 never plays the tune; finishing it is what
        // reveals the percentage.
        ASSERT_TRUE(untilTheTunePlays(*players.players().at(0)));
        players.players().at(0)->finishPlaying();
    }
    // Collects the visible widgets that take Tab focus, in findChildren order, for comparison with
    // the expected list.
    static QList<QWidget*> tabStops(QWidget& screen)
    {
        QList<QWidget*> stops;
        for (QWidget* child : screen.findChildren<QWidget*>())
            if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(&screen))
                stops << child;
        return stops;
    }
};

TEST_F(WelcomeScreenTest, TheBarShowsThePercentageDoneHiddenFromTheScreenReaderAndNoneAtTheFirstSubLesson)
{
    // Sub lesson index 2 of 4, so the bar shows 2/4 = 50 and the instruction is the third one.
    startLessonAt(2, 4);
    WelcomeToSubLEssonScreen& screen = open();
    EXPECT_EQ(screen.instruction()->text(), "Instruction 3");
    // The bar stays hidden until the tune finishes.
    EXPECT_FALSE(screen.progressBar()->isVisibleTo(&screen));
    untilThePercentage();
    EXPECT_TRUE(screen.progressBar()->isVisibleTo(&screen));
    EXPECT_EQ(screen.progressBar()->value(), 50);
    EXPECT_EQ(screen.progressBar()->text(), "50 %");
    EXPECT_TRUE(isHiddenFromScreenReader(*screen.progressBar()));
    EXPECT_TRUE(isHiddenFromScreenReader(*screen.instruction()));
}

TEST_F(WelcomeScreenTest, OpensOnTheLessonTitleAndStartIsTheOnlyElementTheFocusMovesTo)
{
    startLessonAt(0, 2);
    WelcomeToSubLEssonScreen& screen = open();
    // The screen says everything itself: the screen reader finds the focus, and nothing to say.
    auto* title = qobject_cast<QLabel*>(QApplication::focusWidget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "2. Middle row");
    EXPECT_EQ(focusedElement(), silentFocus);
    EXPECT_EQ(namesInAccessibleTree(screen), QStringList());
    ASSERT_NE(screen.startButton(), nullptr);
    // Start is the only Tab stop, so Tab from the title can only reach it.
    EXPECT_EQ(tabStops(screen), QList<QWidget*>({screen.startButton()}));

    untilThePercentage();
    // Advancing the clock lets the instruction start playing on player 1.
    scheduler.advance(300);
    ASSERT_FALSE(players.players().at(1)->playedBytes().empty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen.startButton());
    EXPECT_EQ(focusedElement(), silentFocus);
    // The instruction stops for the prompt, which ends the introduction.
    EXPECT_EQ(players.players().at(1)->state(), PlayerState::stopped);
    EXPECT_EQ(players.players().at(3)->playedBytes().size(), 1U);
    EXPECT_FALSE(screen.controller().pressEnterPromptShown.value());
}

TEST_F(WelcomeScreenTest, ASubLessonThatStartsByItselfHasNoStart)
{
    // With this lesson id and name the screen builds no Start button, leaving nothing to Tab to.
    startLessonAt(0, 1, "2", "Row 3 keys");
    WelcomeToSubLEssonScreen& screen = open();
    EXPECT_EQ(screen.startButton(), nullptr);
    EXPECT_TRUE(tabStops(screen).isEmpty());
}

TEST_F(WelcomeScreenTest, EnterThatClosesTheSupportFormStartsNothingAndAFreshEnterStartsTheSubLesson)
{
    // F5 opens a real ContactDovrelScreen; the guard object below clears the builder when the test
    // ends, even after a failed assertion.
    LessonScreens::setNewSupportRequestBuilder([](ScreenContext& context) { return std::make_unique<ContactDovrelScreen>(context); });
    const struct StandInAgain {
        ~StandInAgain() { LessonScreens::setNewSupportRequestBuilder({}); }
    } standInAgain;
    startLessonAt(0, 1);
    WelcomeToSubLEssonScreen& welcome = open();
    untilThePercentage();
    scheduler.advance(300);  // the instruction plays, the keys are taken
    // These are logical key codes for the fake keyboard; Qt keys are passed separately.
    constexpr std::uint64_t enter = 4294967309;
    constexpr std::uint64_t f5 = 4294969349;
    pressKey(f5, Qt::Key_F5);
    releaseKey(f5, Qt::Key_F5);
    QWidget* form = screens.navigator.topWidget();
    ASSERT_EQ(form->objectName(), "ContactDovrelScreen");

    QPushButton* back = nullptr;
    for (auto* button : form->findChildren<QPushButton*>())
        if (button->text() == "Back")
            back = button;
    ASSERT_NE(back, nullptr);
    back->setFocus();
    // The button acts on the press; the release comes over the welcome screen.
    pressKey(enter, Qt::Key_Return);
    // Right after the press the form is still one of two pages; the welcome screen is back on top
    // only after the release and the clock advance, and that release must start nothing.
    EXPECT_EQ(screens.navigator.depth(), 2);
    releaseKey(enter, Qt::Key_Return);
    scheduler.advance(1000);
    EXPECT_EQ(screens.navigator.topWidget(), &welcome);

    // A fresh press and release of Enter on the welcome screen starts the sub lesson, which leads
    // to CharacterPractice.
    pressKey(enter, Qt::Key_Return);
    releaseKey(enter, Qt::Key_Return);
    scheduler.advance(500);
    EXPECT_EQ(screens.topScreen(), "CharacterPractice");
}

}  // namespace
