#include "home/presentation/view/base_screens/welcome_to_sub_lesson_screen.h"

#include "home/presentation/view/components/color_changing_button.h"
#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"
#include "support/welcome_lesson.h"

#include <QLabel>
#include <QProgressBar>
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
    WelcomeToSubLEssonScreen& open()
    {
        screens.navigator.pushReplacement(Route::page(QString(), [this] {
            return std::make_unique<WelcomeToSubLEssonScreen>(screens.context, true, random);
        }));
        return *static_cast<WelcomeToSubLEssonScreen*>(screens.navigator.topWidget());
    }
    // Through the tune to the percentage, which the bar shows.
    void untilThePercentage()
    {
        ASSERT_TRUE(untilTheTunePlays(*players.players().at(0)));
        players.players().at(0)->finishPlaying();
    }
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
    startLessonAt(2, 4);
    WelcomeToSubLEssonScreen& screen = open();
    EXPECT_EQ(screen.instruction()->text(), "Instruction 3");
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
    EXPECT_EQ(tabStops(screen), QList<QWidget*>({screen.startButton()}));

    untilThePercentage();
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
    startLessonAt(0, 1, "2", "Row 3 keys");
    WelcomeToSubLEssonScreen& screen = open();
    EXPECT_EQ(screen.startButton(), nullptr);
    EXPECT_TRUE(tabStops(screen).isEmpty());
}

}  // namespace
