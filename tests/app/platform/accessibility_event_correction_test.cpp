#include "platform/accessibility_event_correction.h"
#include "support/accessibility_events.h"
#include "support/accessibility_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class AccessibilityEventCorrectionTest : public ::testing::Test {
protected:
    AccessibilityEventCorrectionTest()
    {
        auto* column = new QVBoxLayout(&panel);
        column->addWidget(password);
        column->addWidget(userName);
        column->addWidget(course);
        course->addItems({"Select Language", "Marathi", "English Typing Marathi Instructions"});
        password->setEchoMode(QLineEdit::Password);
        correctAccessibilityEvents();
        correctAccessibilityEvents();  // once in front of the bridge, however often installed
        showActive(panel);
        password->setFocus();
    }

    // Every character the field's text events told the screen reader.
    QString toldOf(const QLineEdit* field) const
    {
        QString told;
        for (const AccessibilityEvent& event : bridge.all(field))
            told += event.inserted + event.removed;
        return told;
    }

    AccessibilityEventRecorder bridge;
    QWidget panel;
    QLineEdit* password = new QLineEdit;
    QLineEdit* userName = new QLineEdit;
    QComboBox* course = new QComboBox;
};

TEST_F(AccessibilityEventCorrectionTest, HiddenPasswordTellsOnlyItsMaskWhateverChangesIt)
{
    const QChar mask(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password));
    QTest::keyClicks(password, "Secr3t");          // typed
    QTest::keyClick(password, Qt::Key_Backspace);  // one taken back
    password->selectAll();
    QTest::keyClicks(password, "x");  // typed over a selection
    password->setText("neha07");      // set by the program
    password->clear();

    const QString told = toldOf(password);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told, QString(told.size(), mask)) << told.toStdString();
    ASSERT_FALSE(bridge.of(password, QAccessible::TextInserted).isEmpty());
    EXPECT_EQ(bridge.of(password, QAccessible::TextInserted).first().inserted, QString(1, mask));
}

TEST_F(AccessibilityEventCorrectionTest, ShownPasswordAndPlainFieldTellTheirText)
{
    password->setEchoMode(QLineEdit::Normal);  // the eye button shows it
    QTest::keyClicks(password, "ab");
    userName->setFocus();
    QTest::keyClicks(userName, "neha");
    EXPECT_EQ(toldOf(password), "ab");
    EXPECT_EQ(toldOf(userName), "neha");
}

TEST_F(AccessibilityEventCorrectionTest, OnlyTheFocusedFieldTellsItsCaretMoves)
{
    // A screen being built sets its fields' texts before one of them takes the focus.
    userName->setText("neha07");
    userName->setCursorPosition(2);
    EXPECT_TRUE(bridge.of(userName, QAccessible::TextCaretMoved).isEmpty());
    EXPECT_EQ(toldOf(userName), "neha07");  // the text itself still goes out

    userName->setFocus();
    QTest::keyClick(userName, Qt::Key_End);
    EXPECT_FALSE(bridge.of(userName, QAccessible::TextCaretMoved).isEmpty());
}

TEST_F(AccessibilityEventCorrectionTest, ClosedDropDownTellsTheRowAnArrowKeyChoseAsFocused)
{
    course->setFocus();
    for (const int row : {1, 2}) {
        QTest::keyClick(course, Qt::Key_Down);
        ASSERT_EQ(course->currentIndex(), row);
        const QList<AccessibilityEvent> told = bridge.of(course->view(), QAccessible::Focus);
        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told.last().child, row);
    }
    EXPECT_FALSE(bridge.of(course, QAccessible::ValueChanged).isEmpty());  // the box's own change still goes out
}

TEST_F(AccessibilityEventCorrectionTest, DropDownSetWithoutTheFocusTellsNoRow)
{
    // A screen being built sets its drop-downs' values while another element has the focus.
    course->setCurrentIndex(2);
    EXPECT_TRUE(bridge.of(course->view(), QAccessible::Focus).isEmpty());
}

}  // namespace
