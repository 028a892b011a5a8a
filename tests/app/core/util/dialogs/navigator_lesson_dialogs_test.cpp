/*
 * Runs the lesson dialogs against a real stack navigator, a virtual scheduler and a fake keyboard,
 * checking what a learner and a screen reader meet. The right/wrong picture lies inside the lesson
 * page instead of pushing a route, and it closes when its feedback ends. The alert and
 * too-many-attempts dialogs are pushed as routes and closed by keys or buttons. Each test ends by
 * checking the route stack, so a dialog that pops too much or too little shows up there.
 */
#include "core/util/dialogs/navigator_lesson_dialogs.h"
#include "core/util/dialogs/downloading_dialog.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"
#include "support/fake_audio_player.h"
#include "support/fake_keyboard.h"
#include "support/virtual_scheduler.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The fake keyboard takes numeric key codes, so the named escape key is read from its text form
// once for all tests.
const std::uint64_t escapeKey = named_keys::escape.toString().toULongLong();

class NavigatorLessonDialogsTest : public ::testing::Test {
protected:
    // The unnamed lesson route above the list is what each dialog opens over; depth 2 is the state
    // every closing must return to.
    NavigatorLessonDialogsTest()
    {
        root.resize(1280, 720);
        showActive(root);
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("lesson"); }));
        Constants::keyboardBlocked = true;
        Constants::evaluationInProgress = true;
    }

    // Returns the first button on the top screen with that text, or nullptr when none matches.
    QPushButton* buttonOnTop(const QString& label) const
    {
        for (auto* button : navigator.topWidget()->findChildren<QPushButton*>()) {
            if (button->text() == label)
                return button;
        }
        return nullptr;
    }

    QWidget root;
    StackNavigator navigator{root};
    VirtualScheduler scheduler;
    FakeKeyboard keyboard;
    // Declared last because members are built in declaration order and this one holds the
    // navigator, scheduler and keyboard.
    NavigatorLessonDialogs dialogs{navigator, scheduler, keyboard};
};

TEST_F(NavigatorLessonDialogsTest, RightWrongPictureReportsItsClosingOnceWhenTheFeedbackEnds)
{
    auto feedback = std::make_shared<FakeAudioPlayer>(scheduler);
    feedback->playAsset("feedback.mp3");
    scheduler.runPending();
    int closed = 0;
    QWidget* lesson = navigator.topWidget();
    dialogs.showRightWrong("images/wrong.png", feedback, false, [&] { ++closed; });
    // The picture lies over the lesson: no route, and the lesson keeps what it had.
    EXPECT_EQ(navigator.topWidget(), lesson);
    // The picture widget, named "wrong" for this image, is a child of the lesson itself.
    EXPECT_NE(lesson->findChild<QWidget*>("wrong"), nullptr);

    // Neither Escape nor 1000 of virtual time closes the picture; only the end of the feedback
    // does.
    QTest::keyClick(lesson, Qt::Key_Escape);
    scheduler.advance(1000);
    EXPECT_EQ(closed, 0);
    feedback->finishPlaying();
    // Running on past any timer proves the closing is reported only once.
    scheduler.advance(10000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen", ""}));
    // A wrong answer unblocks the keyboard, and the evaluation ends.
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
}

TEST_F(NavigatorLessonDialogsTest, AlertAnnouncesItsTitleAndOkayOrEscapeClosesIt)
{
    // Success and failure alerts differ only in their title, which the focused field announces.
    for (const bool isSuccess : {true, false}) {
        const QString title = isSuccess ? "Success" : "Alert";
        int closed = 0;
        dialogs.showAlert("Progress saved", isSuccess, [&] { ++closed; });
        EXPECT_EQ(accessibleElement(navigator.topWidget()).role, QAccessible::Dialog);
        EXPECT_EQ(accessibleElement(navigator.topWidget()).name, "");  // the focused title says it
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, title, true}));
        EXPECT_EQ(accessibleDescription(QApplication::focusWidget()), "Progress saved");
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({title, "Progress saved", "Okay"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the message, then to the button
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Okay", true}));
        // Either key presses the button a learner reaches with Tab.
        QTest::keyClick(QApplication::focusWidget(), isSuccess ? Qt::Key_Space : Qt::Key_Return);
        // Closing the alert pops only its own route, back to the lesson.
        EXPECT_EQ(closed, 1) << isSuccess;
        EXPECT_EQ(navigator.depth(), 2) << isSuccess;
    }
    // Escape also dismisses a plain alert, unlike the too-many-attempts dialog.
    dialogs.showAlert("Progress saved", false, [] {});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 2);
}

TEST_F(NavigatorLessonDialogsTest, TooManyAttemptsClosesWithTrueOnOkOrOnEscapeReleasedWhileFocused)
{
    // Each pass sets evaluationInProgress again because the previous pass's closing cleared it.
    for (const bool byEscape : {true, false}) {
        Constants::evaluationInProgress = true;
        std::vector<bool> results;
        dialogs.showTooManyAttempts([&](bool closedByLearner) { results.push_back(closedByLearner); });
        EXPECT_EQ(accessibleElement(navigator.topWidget()).role, QAccessible::Dialog);
        EXPECT_EQ(accessibleElement(navigator.topWidget()).name, "");  // the focused field says it
        EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, tooManyAttemptsMessage, true}));
        EXPECT_EQ(accessibleNamesWithin(navigator.topWidget()), QStringList({tooManyAttemptsMessage, "Ok"}));

        // Neither Escape pressed down, nor another key, nor a release while a screen above it
        // has the focus closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // In the Escape pass, the later release pairs with this press.
        keyboard.press(escapeKey);
        keyboard.tap(97);
        navigator.push(Route::page("", [] { return std::make_unique<QLabel>("over"); }));
        keyboard.release(escapeKey);
        navigator.pop();
        // Depth 3 is the list, the lesson and the still-open dialog.
        ASSERT_EQ(navigator.depth(), 3);
        EXPECT_TRUE(results.empty());

        if (byEscape) {
            // The release now comes while the dialog has the focus, completing the press made
            // earlier.
            keyboard.release(escapeKey);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Ok", true}));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        // A further Escape after the dialog has closed must add no second result.
        keyboard.tap(escapeKey);
        EXPECT_EQ(results, std::vector<bool>{true}) << byEscape;
        EXPECT_EQ(navigator.routeNames(), QStringList({"Lesson list screen", ""})) << byEscape;
        // A closing by the learner ends the evaluation.
        EXPECT_FALSE(Constants::evaluationInProgress) << byEscape;
    }
}

TEST_F(NavigatorLessonDialogsTest, TooManyAttemptsRemovedByOtherCodeGivesFalse)
{
    std::vector<bool> results;
    dialogs.showTooManyAttempts([&](bool closedByLearner) { results.push_back(closedByLearner); });
    // Popping past the dialog reports false and leaves the evaluation flag set, since only a
    // closing by the learner clears it.
    navigator.popUntil("Lesson list screen");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Constants::evaluationInProgress);
}

}  // namespace
