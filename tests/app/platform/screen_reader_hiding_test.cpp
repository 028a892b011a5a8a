#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// What a screen reader walking down from an element can reach, and what it learns there.
struct Reached {
    bool invisible = false;
    int children = 0;
    bool hasValue = false;
};

Reached reached(QWidget* widget)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    return {element->state().invisible != 0, element->childCount(), element->valueInterface() != nullptr};
}

class ScreenReaderHidingTest : public ::testing::Test {
protected:
    ScreenReaderHidingTest()
    {
        auto* column = new QVBoxLayout(&panel);
        column->addWidget(heading);
        column->addWidget(box);
        auto* inside = new QVBoxLayout(box);
        inside->addWidget(bar);
        inside->addWidget(percentage);
        inside->addWidget(field);
        bar->setRange(0, 100);
        bar->setValue(13);
        percentage->setAccessibleName("13%");
        field->setAccessibleName("typed text");
        showActive(panel);
    }

    QWidget panel;
    QLabel* heading = new QLabel("Downloading Data");
    QWidget* box = new QWidget;
    QProgressBar* bar = new QProgressBar;
    QLabel* percentage = new QLabel("13%");
    QLineEdit* field = new QLineEdit;
};

TEST_F(ScreenReaderHidingTest, HiddenElementAndEverythingInsideReportNothing)
{
    // Asked before hiding, as Qt does when a widget changes: the first answer must not stick.
    ASSERT_EQ(accessibleElement(percentage).name, "13%");
    ASSERT_TRUE(reached(bar).hasValue);
    hideFromScreenReader(*box);

    EXPECT_EQ(accessibleNamesWithin(&panel), QStringList{"Downloading Data"});
    for (QWidget* hidden : std::initializer_list<QWidget*>{box, bar, percentage, field}) {
        EXPECT_EQ(accessibleElement(hidden), AccessibleElement{}) << hidden->metaObject()->className();
        const Reached found = reached(hidden);
        EXPECT_TRUE(found.invisible) << hidden->metaObject()->className();
        EXPECT_EQ(found.children, 0) << hidden->metaObject()->className();
        EXPECT_FALSE(found.hasValue) << hidden->metaObject()->className();
    }
    EXPECT_TRUE(isHiddenFromScreenReader(*field));
    EXPECT_FALSE(isHiddenFromScreenReader(*heading));
    EXPECT_EQ(accessibleElement(heading).name, "Downloading Data");
    EXPECT_FALSE(reached(heading).invisible);

    // Focus inside hidden content names nothing either.
    field->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(focusedElement(), AccessibleElement{});
}

TEST_F(ScreenReaderHidingTest, ContentAddedLaterToHiddenElementIsHiddenToo)
{
    hideFromScreenReader(*box);
    auto* later = new QLabel("50%", box);
    box->layout()->addWidget(later);
    EXPECT_EQ(accessibleElement(later), AccessibleElement{});
    EXPECT_TRUE(reached(later).invisible);
}

TEST_F(ScreenReaderHidingTest, FocusInsideContentWithAStandInIsFoundOnTheStandInAPlainNamedLabel)
{
    auto* other = new QLineEdit(&panel);
    other->setAccessibleName("Search");
    panel.layout()->addWidget(other);
    other->show();
    heading->setAccessibleName(heading->text());
    // Asked before, as Qt does when the label is built: its first answer must not stick.
    ASSERT_FALSE(accessibleElement(heading).focused);
    hideFromScreenReader(*box, *heading);
    const AccessibleElement standInFocused{QAccessible::StaticText, "Downloading Data", true};

    field->setFocus();
    EXPECT_EQ(screenReaderFocus(panel), standInFocused);
    EXPECT_EQ(focusStandInFor(*field), heading);
    EXPECT_TRUE(reached(field).invisible);

    other->setFocus();
    EXPECT_EQ(screenReaderFocus(panel), (AccessibleElement{QAccessible::EditableText, "Search", true}));
    EXPECT_FALSE(accessibleElement(heading).focused);
    EXPECT_EQ(focusStandInFor(*other), nullptr);

    // The stand-in never takes the keyboard focus from the content.
    EXPECT_EQ(heading->focusPolicy(), Qt::NoFocus);
}

}  // namespace
