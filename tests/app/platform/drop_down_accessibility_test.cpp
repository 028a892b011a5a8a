/*
 * Tests that drop-downs, once nameDropDownsByLabel is installed, give accessibility tools a name
 * taken from their accessible name or buddy label, and a value taken from what they show. The
 * fixture installs it twice, then builds each box inside one shown panel and reads the name and
 * value through the accessible interface Qt gives the box. Other tests check that the value
 * follows key presses, that the popup list stays the only child, that the show-menu action sets
 * the expanded state, and that a box inside a widget hidden from screen readers reports an empty
 * name.
 */
#include "platform/drop_down_accessibility.h"

#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class DropDownAccessibilityTest : public ::testing::Test {
protected:
    DropDownAccessibilityTest()
    {
        nameDropDownsByLabel();
        nameDropDownsByLabel();  // once, however often installed
        new QVBoxLayout(&panel);
        showActive(panel);
    }
    QComboBox* dropDown(const QStringList& entries)
    {
        auto* box = new QComboBox(&panel);
        box->addItems(entries);
        panel.layout()->addWidget(box);
        box->show();
        return box;
    }
    static QString said(QComboBox* box, QAccessible::Text kind)
    {
        // Fetches the accessible interface Qt gives the box and returns one of its texts, such as
        // the name or the value.
        return QAccessible::queryAccessibleInterface(box)->text(kind);
    }

    QWidget panel;
};

TEST_F(DropDownAccessibilityTest, ADropDownIsNamedByItsLabelAndValuedByWhatItShows)
{
    const struct {
        const char* what;
        std::function<QComboBox*()> make;
        QString name;
        QString value;
    } cases[] = {
        {"its accessible name",
         [&] {
             QComboBox* box = dropDown({"Date", "1", "2"});
             box->setAccessibleName("Date");
             box->setCurrentIndex(2);
             return box;
         },
         "Date", "2"},
        {"its buddy label",
         [&] {
             QComboBox* box = dropDown({"Select", "Row 1"});
             auto* label = new QLabel("Specify Delete Key Row Position :", &panel);
             label->setBuddy(box);
             return box;
         },
         "Specify Delete Key Row Position :", "Select"},
        {"a hint while nothing is chosen",
         [&] {
             QComboBox* box = dropDown({"Male", "Female"});
             box->setAccessibleName("*Gender");
             box->setPlaceholderText("M");
             // An index of -1 leaves nothing chosen, so the value is the placeholder "M" rather
             // than an item.
             box->setCurrentIndex(-1);
             return box;
         },
         "*Gender", "M"},
        {"no label: its value, as before",
         [&] { return dropDown({"Select Language", "Hindi"}); },
         "Select Language", "Select Language"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox* box = c.make();
        EXPECT_EQ(accessibleElement(box).role, QAccessible::ComboBox);
        EXPECT_EQ(said(box, QAccessible::Name), c.name);
        EXPECT_EQ(said(box, QAccessible::Value), c.value);
        // Orca reads the value from the box's text.
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
        ASSERT_NE(text, nullptr);
        // The whole text, from 0 to characterCount, must equal the value as well.
        EXPECT_EQ(text->text(0, text->characterCount()), c.value);
    }
}

TEST_F(DropDownAccessibilityTest, ItsValueFollowsTheKeysItsListAndActionsStayQts)
{
    QComboBox* box = dropDown({"Month", "Jan", "Feb"});
    box->setAccessibleName("Month");
    box->setFocus();
    // Down moves from "Month" at index 0 to "Jan", so the value changes while the name stays
    // "Month".
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(said(box, QAccessible::Name), "Month");
    EXPECT_EQ(said(box, QAccessible::Value), "Jan");

    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(box);
    // The box exposes exactly one accessible child, its popup list view, found again at index 0.
    ASSERT_EQ(element->childCount(), 1);
    EXPECT_EQ(element->child(0)->object(), box->view());
    EXPECT_EQ(element->indexOfChild(element->child(0)), 0);
    EXPECT_FALSE(element->state().expanded);
    // The show-menu action opens the popup, and expanded becomes true only after that.
    element->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_TRUE(element->state().expanded);
    box->hidePopup();
}

TEST_F(DropDownAccessibilityTest, AHiddenDropDownStaysHidden)
{
    auto* hidden = new QWidget(&panel);
    hideFromScreenReader(*hidden);
    auto* box = new QComboBox(hidden);
    box->addItem("Select");
    box->setAccessibleName("State");
    // The box sits inside a widget passed to hideFromScreenReader, so it reports an empty name
    // despite its accessible name "State".
    EXPECT_EQ(said(box, QAccessible::Name), "");
}

}  // namespace
