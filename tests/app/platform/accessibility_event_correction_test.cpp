#include "platform/accessibility_event_correction.h"
#include "platform/screen_reader_hiding.h"
#include "support/accessibility_events.h"
#include "support/accessibility_probe.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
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

// Two screens in a stack, as the navigator holds them: the one on top shown.
class FocusEventCorrectionTest : public ::testing::Test {
protected:
    FocusEventCorrectionTest()
    {
        correctAccessibilityEvents();
        new QVBoxLayout(&window);
        showActive(window);
    }
    QWidget* screen()
    {
        auto* screen = new QWidget(&window);
        window.layout()->addWidget(screen);
        new QVBoxLayout(screen);
        screen->show();
        return screen;
    }
    template <typename W>
    W* add(QWidget* screen, W* widget, const QString& name)
    {
        widget->setAccessibleName(name);
        widget->setFocusPolicy(Qt::StrongFocus);
        screen->layout()->addWidget(widget);
        widget->show();
        return widget;
    }
    qsizetype toldFocuses(const QObject* object) const { return bridge.of(object, QAccessible::Focus).size(); }

    AccessibilityEventRecorder bridge;
    QWidget window;
};

TEST_F(FocusEventCorrectionTest, TheFocusInsideHiddenRowsIsToldOnceAsTheirTitleUntilItLeavesThem)
{
    QWidget* list = screen();
    auto* title = add(list, new QLabel("Lesson List"), "Lesson List");
    title->setFocusPolicy(Qt::NoFocus);
    auto* rows = new QWidget;
    list->layout()->addWidget(rows);
    new QVBoxLayout(rows);
    auto* first = add(rows, new QLineEdit, "1. Keys");
    auto* second = add(rows, new QLineEdit, "2. Home row");
    auto* search = add(list, new QLineEdit, "Search");
    hideFromScreenReader(*rows, *title);

    first->setFocus();
    second->setFocus();
    first->setFocus();
    EXPECT_EQ(toldFocuses(title), 1);
    EXPECT_EQ(toldFocuses(first) + toldFocuses(second), 0);

    search->setFocus();
    second->setFocus();
    EXPECT_EQ(toldFocuses(search), 1);
    EXPECT_EQ(toldFocuses(title), 2);
}

TEST_F(FocusEventCorrectionTest, AFocusOnTheSameTitleIsToldAgainOnlyWhenTheScreenBeforeStillShows)
{
    struct Case {
        const char* what;
        QString nextName;
        bool replaced;
        bool told;
    };
    const Case cases[] = {
        {"the same title on the screen that replaced it", "1. Keys", true, false},
        {"another title on the screen that replaced it", "2. Home row", true, true},
        {"the same title beside it, its screen still shown", "1. Keys", false, true},
    };
    QWidget* list = screen();
    auto* row = add(list, new QLineEdit, "Search");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->show();
        row->setFocus();
        QWidget* welcome = screen();
        auto* welcomeTitle = add(welcome, new QLabel("1. Keys"), "1. Keys");
        welcomeTitle->setFocus();
        // Only the top page shows.
        list->hide();
        ASSERT_EQ(toldFocuses(welcomeTitle), 1);
        if (c.replaced)
            welcome->hide();
        QWidget* lesson = screen();
        auto* lessonTitle = add(lesson, new QLabel(c.nextName), c.nextName);
        lessonTitle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), lessonTitle);
        EXPECT_EQ(toldFocuses(lessonTitle), c.told ? 1 : 0);
        delete welcome;
        delete lesson;
    }
}

}  // namespace
