/*
 * Opens the dubious keys dialog through the lesson screens' builder on a database-backed screen
 * stack. It checks that it opens on its heading, that Save refuses while a list is on "Select" and
 * moves focus to the refusal, and that a valid choice stores both row positions. On reopening, the
 * stored rows are preselected and Escape does not close it.
 */
#include "home/presentation/view/components/dubious_keys_dialog.h"

#include "home/data/datasource/local_sf_storage.h"
#include "home/home_services.h"
#include "support/accessibility_probe.h"
#include "support/database_test.h"
#include "support/lesson_session.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The dialog as the lesson list's hidden command opens it, through its builder.
class DubiousKeysDialogTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        screens.root.resize(1280, 720);
        showActive(screens.root);
    }
    // Pushes the builder's route and searches the top page's children for the dialog. It throws if
    // none is there, so a test fails rather than touching a null reference.
    DubiousKeysDialog& open()
    {
        screens.navigator.push(LessonScreens::dubiousKeysDialog(screens.context));
        for (QWidget* child : screens.navigator.topWidget()->findChildren<QWidget*>())
            if (auto* dialog = dynamic_cast<DubiousKeysDialog*>(child))
                return *dialog;
        throw std::logic_error("no dubious keys dialog");
    }
    // Presses Down a given number of times from the list's current entry. From "Select", 1 Down
    // gives "Row 1" and 4 give "Row 4".
    static void choose(QComboBox* list, int downs)
    {
        list->setFocus();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
    static QPushButton* saveButton(QWidget& dialog) { return dialog.findChild<QPushButton*>(); }

    PlatformServices services;
    LessonScreenStack screens{services};
    // The home screens stay registered while this subscription lives; it is declared after
    // screens, so it is built after the context it registers on.
    Subscription homeScreens = registerHomeScreens(screens.context);
};

TEST_F(DubiousKeysDialogTest, OpensOnItsHeadingAndStoresTheChosenRowsUntilItIsOpenedAgain)
{
    DubiousKeysDialog& dialog = open();
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Dubious Key Row Position", true}));
    EXPECT_EQ(dialog.deleteKeyList()->currentText(), "Select");

    QTest::keyClick(saveButton(dialog), Qt::Key_Space);
    // Depth 3 means the dialog is still on top of the two pages below it.
    EXPECT_EQ(screens.navigator.depth(), 3);
    EXPECT_EQ(dialog.controller().errorText.value(), "Please select key position for delete");
    // The refusal is read as it comes; the lists are named by their labels.
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::EditableText, "Please select key position for delete", true}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedElement(), (AccessibleElement{QAccessible::ComboBox, "Specify Back Slash Key Row Position :", true}));

    choose(dialog.deleteKeyList(), 1);
    choose(dialog.backSlashKeyList(), 4);
    QTest::keyClick(saveButton(dialog), Qt::Key_Space);
    // Depth back to 2 means Save closed the dialog after storing both positions.
    EXPECT_EQ(screens.navigator.depth(), 2);
    EXPECT_EQ(LocalSfStorage().getDeleteKeyRowPosition(), 1);
    EXPECT_EQ(LocalSfStorage().getBackSlashKeyRowPosition(), 4);

    DubiousKeysDialog& reopened = open();
    EXPECT_EQ(reopened.deleteKeyList()->currentText(), "Row 1");
    EXPECT_EQ(reopened.backSlashKeyList()->currentText(), "Row 4");
    // The reopened dialog ignores Escape: depth stays at 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(screens.navigator.depth(), 3);
}

}  // namespace
