#include "home/presentation/view/lesson_list/lesson_list_dialogs.h"

#include "home/presentation/view/components/confirmation_dialog.h"
#include "home/presentation/view/lesson_list/more_options_menu.h"
#include "platform/stack_navigator.h"
#include "support/accessibility_probe.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The lesson list's menu and dialogs as a learner meets them: what is focused on opening and
// what the keys do.
class LessonListDialogsTest : public ::testing::Test {
protected:
    LessonListDialogsTest()
    {
        root.resize(1280, 720);
        showActive(root);
        // The base page makes depth 1 mean "closed" and depth 2 mean "still open".
        navigator.push(Route::page("Lesson list screen", [] { return std::make_unique<QLabel>("list"); }));
    }

    void open(Route route)
    {
        // Each answer the route gives on closing is appended, so several dialogs in one test keep
        // their answers in order.
        navigator.pushForResult(std::move(route), [this](const QVariant& answer) { results << answer; });
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    QWidget root;
    StackNavigator navigator{root};
    QVariantList results;
};

TEST_F(LessonListDialogsTest, TheMenuOpensOnItsFirstItemAndAnswersWithTheChosenOne)
{
    open(MoreOptionsMenu::route(navigator));
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Accessibility Option", true}));
    // Down twice from "Accessibility Option" reaches "Change Course Language", and one Up returns
    // to "Refresh Content", which Return answers with.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Change Course Language", true}));
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(results, QVariantList{QStringLiteral("Refresh Content")});

    open(MoreOptionsMenu::route(navigator));
    press(Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 1);
    ASSERT_EQ(results.size(), 2);
    // Escape closes the menu with an invalid QVariant rather than with no answer.
    EXPECT_FALSE(results.back().isValid());
}

TEST_F(LessonListDialogsTest, TheLogoutConfirmationOpensOnItsQuestion)
{
    open(ConfirmationDialog::route(navigator, QStringLiteral("Are you sure, you want to logout"), false));
    EXPECT_EQ(focusedElement(),
              (AccessibleElement{QAccessible::EditableText, "Are you sure, you want to logout", true}));
    // One Tab moves from the question to the button that answers "Yes".
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(results, QVariantList{QStringLiteral("Yes")});
}

TEST_F(LessonListDialogsTest, TheLockDialogOpensOnItsTextAndItsOkayLeavesItOpen)
{
    int okays = 0;
    open(lockedLessonDialogRoute(navigator, [&okays] { okays += 1; }));
    EXPECT_EQ(focusedElement(),
              (AccessibleElement{QAccessible::EditableText, "Please complete the previous test to continue.", true}));
    // Two Tabs from the text reach OKAY. Its Return runs the callback but leaves the dialog open
    // at depth 2.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "OKAY", true}));
    press(Qt::Key_Return);
    EXPECT_EQ(okays, 1);
    EXPECT_EQ(navigator.depth(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::Button, "Not Now", true}));
    // "Not Now" closes the dialog without running the OKAY callback.
    press(Qt::Key_Return);
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(okays, 1);
}

TEST_F(LessonListDialogsTest, TheNoLessonsDialogClosesOnlyWithItsOkay)
{
    open(noLessonsDialogRoute(navigator));
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "No lessons available.", true}));
    // Escape is ignored here; only the OKAY button closes it, answering true.
    press(Qt::Key_Escape);
    EXPECT_EQ(navigator.depth(), 2);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(results, QVariantList{true});
}

}  // namespace
