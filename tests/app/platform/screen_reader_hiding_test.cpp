/*
 * Tests hideFromScreenReader on a panel holding a heading, a box and a search field, the box
 * holding a progress bar, a label buddied to a line edit with a description, and a focusable row.
 * Hiding the box must silence it and every descendant, including widgets added after hiding and
 * widgets whose accessible interfaces already existed before they came inside, while the heading
 * and search field stay readable. Focus landing inside the hidden box is reported as silentFocus,
 * whether asked through the panel or through the focused widget's own interface.
 */
#include "platform/screen_reader_hiding.h"
#include "support/accessibility_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// What a screen reader could read of an element besides its name: none of it on hidden content.
struct Readable {
    QString description;
    bool hasValue = false;
    bool hasText = false;
    int actions = 0;
    int relations = 0;

    bool operator==(const Readable&) const = default;
};

// Gathers what a screen reader could read besides the name: description, value and text
// interfaces, number of actions and number of relations; Readable{} means nothing at all.
Readable readable(QWidget* widget)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    return {element->text(QAccessible::Description), element->valueInterface() != nullptr,
            element->textInterface() != nullptr,
            element->actionInterface() ? static_cast<int>(element->actionInterface()->actionNames().size()) : 0,
            static_cast<int>(element->relations().size())};
}

class ScreenReaderHidingTest : public ::testing::Test {
protected:
    // The layouts make each member widget a descendant of panel, which, declared first, is
    // destroyed last and deletes them.
    ScreenReaderHidingTest()
    {
        auto* column = new QVBoxLayout(&panel);
        column->addWidget(heading);
        column->addWidget(box);
        column->addWidget(search);
        auto* inside = new QVBoxLayout(box);
        inside->addWidget(bar);
        inside->addWidget(percentage);
        inside->addWidget(field);
        inside->addWidget(row);
        // The value, buddy relation and description give the widgets something to read, so their
        // silence after hiding is meaningful.
        bar->setRange(0, 100);
        bar->setValue(13);
        percentage->setBuddy(field);
        field->setAccessibleName("typed text");
        field->setAccessibleDescription("the learner's answer");
        // A plain QWidget takes no focus by default; StrongFocus lets the focus test land on it.
        row->setFocusPolicy(Qt::StrongFocus);
        search->setAccessibleName("Search");
        showActive(panel);
    }

    QWidget panel;
    QLabel* heading = new QLabel("Downloading Data");
    QWidget* box = new QWidget;
    QProgressBar* bar = new QProgressBar;
    QLabel* percentage = new QLabel("13%");
    QLineEdit* field = new QLineEdit;
    QWidget* row = new QWidget;
    QLineEdit* search = new QLineEdit;
};

TEST_F(ScreenReaderHidingTest, HiddenElementAndEverythingInsideAreSilent)
{
    // Asked before hiding, as Qt does when a widget changes: the first answers must not stick.
    ASSERT_EQ(accessibleElement(percentage).name, "13%");
    ASSERT_TRUE(readable(bar).hasValue);
    ASSERT_FALSE(readable(field) == Readable{});
    // Hides only the box; everything inside must follow.
    hideFromScreenReader(*box);

    // The hidden box contributes no names to the tree.
    EXPECT_EQ(namesInAccessibleTree(panel), (QStringList{"Downloading Data", "Search"}));
    for (QWidget* hidden : std::initializer_list<QWidget*>{box, bar, percentage, field, row}) {
        // Each hidden widget reports the Client role, an empty name and no focus.
        EXPECT_EQ(accessibleElement(hidden), (AccessibleElement{QAccessible::Client, QString(), false}))
            << hidden->metaObject()->className();
        EXPECT_EQ(readable(hidden), Readable{}) << hidden->metaObject()->className();
        // Hidden widgets are silenced, not reported as invisible.
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(hidden)->state().invisible) << hidden->metaObject()->className();
    }
    // The field counts as hidden though only its ancestor was passed.
    EXPECT_TRUE(isHiddenFromScreenReader(*field));
    EXPECT_FALSE(isHiddenFromScreenReader(*heading));
    EXPECT_EQ(accessibleElement(heading), (AccessibleElement{QAccessible::StaticText, "Downloading Data", false}));
}

TEST_F(ScreenReaderHidingTest, FocusOnHiddenContentIsFoundOnASilentElementAndElsewhereNamed)
{
    hideFromScreenReader(*box);
    for (QWidget* focused : std::initializer_list<QWidget*>{field, row}) {
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(screenReaderFocus(panel), silentFocus) << focused->metaObject()->className();
        EXPECT_EQ(focusedElement(), silentFocus) << focused->metaObject()->className();
    }
    search->setFocus();
    // Focus outside the box is reported with its role and name.
    EXPECT_EQ(screenReaderFocus(panel), (AccessibleElement{QAccessible::EditableText, "Search", true}));
    // The field no longer reports focus once focus moved to the search field.
    EXPECT_FALSE(accessibleElement(field).focused);
}

TEST_F(ScreenReaderHidingTest, ContentAddedLaterToHiddenElementIsSilentToo)
{
    hideFromScreenReader(*box);
    // Made with box as parent after hiding.
    auto* later = new QLabel("50%", box);
    // Built apart, it answered the screen reader with its text before it came inside.
    auto* builtApart = new QLabel("Lesson 7");
    // Asked before it came inside, so its interface already exists and answered with the text.
    ASSERT_EQ(accessibleElement(builtApart).name, "Lesson 7");
    box->layout()->addWidget(later);
    box->layout()->addWidget(builtApart);
    later->show();
    builtApart->show();

    EXPECT_EQ(accessibleElement(later), (AccessibleElement{QAccessible::Client, QString(), false}));
    EXPECT_EQ(namesInAccessibleTree(panel), (QStringList{"Downloading Data", "Search"}));
    EXPECT_EQ(accessibleElement(builtApart).role, QAccessible::Client);
}

// The focus reaches the screen reader by the focused widget's own interface, not through the
// tree: a row built apart, whose interfaces Qt made as its texts were set, is silent as soon as
// it comes inside, without anything walking the tree first.
TEST_F(ScreenReaderHidingTest, WidgetsBuiltApartAreSilentAsTheFocusLandsOnThemInside)
{
    hideFromScreenReader(*box);
    auto* cell = new QLabel("Lesson 11");
    cell->setFocusPolicy(Qt::StrongFocus);
    // The button is a child of the cell, so both come inside together, each already asked for its
    // name.
    auto* button = new QPushButton("Show", cell);
    ASSERT_EQ(accessibleElement(cell).name, "Lesson 11");
    ASSERT_EQ(accessibleElement(button).name, "Show");
    box->layout()->addWidget(cell);
    cell->show();
    // Made inside, after it came in.
    auto* madeInside = new QLabel("Lesson 12", cell);
    madeInside->setFocusPolicy(Qt::StrongFocus);
    madeInside->show();

    // The hidden cell, its button and the label made inside afterwards all report silentFocus when
    // focused.
    for (QWidget* focused : std::initializer_list<QWidget*>{cell, button, madeInside}) {
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(focusedElement(), silentFocus) << focused->metaObject()->className();
    }
}

}  // namespace
