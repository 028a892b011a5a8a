/*
 * Tests the accessibility reading that readLineEditsWhole installs for QLineEdit: shown text forms
 * one attribute run over the whole text, hidden echo modes expose nothing beyond zero-length runs
 * and a masked value, and role, state, caret, selection and editing behave as Qt reports them. The
 * fixture installs it twice, gives the panel a layout and shows it, and each field is added to
 * that panel.
 */
#include "platform/line_edit_accessibility.h"

#include "support/accessibility_probe.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

// The stretch of text a screen reader takes as one run of attributes around an offset.
struct AttributeRun {
    // Bounds are half-open, as PrintTo prints them.
    int start = 0;
    int end = 0;

    bool operator==(const AttributeRun&) const = default;
};

// googletest calls this overload to show an AttributeRun in failure messages.
void PrintTo(const AttributeRun& run, std::ostream* out) { *out << "[" << run.start << ", " << run.end << ")"; }

class LineEditAccessibilityTest : public ::testing::Test {
protected:
    LineEditAccessibilityTest()
    {
        readLineEditsWhole();
        readLineEditsWhole();  // once, however often installed
        // The layout is parented to panel, and field() relies on panel.layout() existing.
        new QVBoxLayout(&panel);
        showActive(panel);
    }
    QLineEdit* field(const QString& text, QLineEdit::EchoMode echo = QLineEdit::Normal)
    {
        // Owned by panel, so fields made in a loop pile up in the same panel until the fixture
        // ends.
        auto* field = new QLineEdit(text, &panel);
        field->setEchoMode(echo);
        panel.layout()->addWidget(field);
        field->show();
        return field;
    }
    static QAccessibleTextInterface& textOf(QLineEdit* field)
    {
        // Assumes Qt returns an interface with a text interface for the field; a null would crash
        // the test.
        return *QAccessible::queryAccessibleInterface(field)->textInterface();
    }
    static AttributeRun runAt(QLineEdit* field, int offset)
    {
        AttributeRun run;
        // The returned attribute string is ignored; only the run bounds are compared.
        textOf(field).attributes(offset, &run.start, &run.end);
        return run;
    }

    QWidget panel;
};

// Orca ends the line it reads at the end of the last run, so a run of no length lost the last
// character ("Ash" for "Asha").
TEST_F(LineEditAccessibilityTest, AShownTextIsOneRunFromStartToEnd)
{
    const struct {
        const char* what;
        QString text;
        int offset;
        AttributeRun run;
    } cases[] = {
        {"at the start", "Asha", 0, {0, 4}},
        {"inside", "asha@example.org", 7, {0, 16}},
        {"at the end, where the caret rests", "9000000000", 10, {0, 10}},
        {"an empty field", "", 0, {0, 0}},
    };
    for (const auto& c : cases) {
        QLineEdit* shown = field(c.text);
        EXPECT_EQ(runAt(shown, c.offset), c.run) << c.what;
        int start = 0;
        int end = 0;
        // Asks for the line at one before the offset, or at 0, so the offset stays inside the
        // text; the whole text is its one line.
        EXPECT_EQ(textOf(shown).textAtOffset(c.offset == 0 ? 0 : c.offset - 1, QAccessible::LineBoundary, &start, &end),
                  c.text)
            << c.what;
    }
}

TEST_F(LineEditAccessibilityTest, AHiddenPasswordTellsNothingMoreThanBefore)
{
    // Each hidden echo mode must give a zero-length run at offset 3, no text, no line, and
    // passwordEdit set.
    for (QLineEdit::EchoMode echo : {QLineEdit::Password, QLineEdit::PasswordEchoOnEdit, QLineEdit::NoEcho}) {
        QLineEdit* password = field("typing2468", echo);
        EXPECT_EQ(runAt(password, 3), (AttributeRun{3, 3})) << echo;
        EXPECT_EQ(textOf(password).text(0, 10), QString()) << echo;
        int start = 0;
        int end = 0;
        EXPECT_EQ(textOf(password).textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString()) << echo;
        // The value masks the ten characters with ten asterisks, except NoEcho, which shows
        // nothing.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(password)->text(QAccessible::Value),
                  echo == QLineEdit::NoEcho ? QString() : QString("**********"))
            << echo;
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(password)->state().passwordEdit) << echo;
    }
}

// Everything else is told as Qt tells it: role, name, value, hint, state, caret, selection and
// editing.
TEST_F(LineEditAccessibilityTest, TheFieldIsOtherwiseToldAsBefore)
{
    QLineEdit* name = field("Asha");
    name->setAccessibleName("*Name");
    name->setPlaceholderText("Your name");
    name->setReadOnly(true);
    name->setFocus();
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(name);
    EXPECT_EQ(accessibleElement(name), (AccessibleElement{QAccessible::EditableText, "*Name", true}));
    EXPECT_EQ(element->text(QAccessible::Value), "Asha");
    EXPECT_EQ(element->text(QAccessible::Description), "Your name");
    EXPECT_TRUE(element->state().editable);
    EXPECT_TRUE(element->state().readOnly);
    EXPECT_FALSE(element->state().passwordEdit);

    QAccessibleTextInterface& text = textOf(name);
    EXPECT_EQ(text.characterCount(), 4);
    text.setCursorPosition(2);
    EXPECT_EQ(name->cursorPosition(), 2);
    // Selects characters 1 up to 3 as selection 0.
    text.setSelection(0, 1, 3);
    int start = 0;
    int end = 0;
    text.selection(0, &start, &end);
    EXPECT_EQ(text.selectionCount(), 1);
    EXPECT_EQ((AttributeRun{start, end}), (AttributeRun{1, 3}));
    // A point one pixel inside character 2's rectangle maps back to offset 2.
    EXPECT_EQ(text.offsetAtPoint(text.characterRect(2).topLeft() + QPoint(1, 1)), 2);

    // Replaces offsets 1 to 4 of the four-character text with "nu", giving a three-character text.
    element->editableTextInterface()->replaceText(1, 4, "nu");
    EXPECT_EQ(name->text(), "Anu");
}

}  // namespace
