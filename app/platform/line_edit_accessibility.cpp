/*
 * Replaces Qt's accessibility interface for each QLineEdit not hidden from screen readers with one
 * built only on the field's public API, covering text, caret, selection, character geometry and
 * edits. A field whose echo mode is not Normal exposes no text through the text interface: its
 * value is masked with one asterisk per character, or left to the widget's default under NoEcho.
 * readLineEditsWhole installs the factory once per process.
 */
#include "platform/line_edit_accessibility.h"

#include "platform/screen_reader_hiding.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace tavrinex {
namespace {

// What Qt's own line edit interface (private to Qt Widgets) tells, through the field's public
// interface, but for the attribute runs.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        QString told;
        // For example, a Password field holding "abc" reports "***". Under NoEcho the value stays
        // empty and falls back to QAccessibleWidget's own text.
        if (kind == QAccessible::Value) {
            if (showsText())
                told = field().text();
            else if (field().echoMode() != QLineEdit::NoEcho)
                told = QString(field().text().size(), QLatin1Char('*'));
        }
        if (told.isEmpty())
            told = QAccessibleWidget::text(kind);
        // A field with no description of its own reports its placeholder text as one.
        if (told.isEmpty() && kind == QAccessible::Description)
            told = field().placeholderText();
        return told;
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString checked = text;
        int position = 0;
        // With a validator, only text it judges Acceptable is set; Intermediate or Invalid input
        // is dropped without a report. validate may rewrite checked, and the rewritten text is
        // what the field gets.
        if (field().validator() && field().validator()->validate(checked, position) != QValidator::Acceptable)
            return;
        field().setText(checked);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = field().isReadOnly();
        // Every echo mode other than Normal counts as a password edit, NoEcho and
        // PasswordEchoOnEdit included.
        state.passwordEdit = !showsText();
        state.selectableText = true;
        return state;
    }

    // One run over the whole text: the field has no attributes of its own, and Orca 43 reads a
    // line only as far as the last run reaches.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // For hidden text the run is empty, starting and ending at the offset asked about.
        if (showsText()) {
            *startOffset = 0;
            *endOffset = characterCount();
        } else {
            *startOffset = *endOffset = offset;
        }
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        // mid clamps a range that runs past the text, so 3 to 10 on "abcd" gives "d".
        if (startOffset > endOffset || !showsText())
            return {};
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        // Hidden text yields no segment: both offsets -1 and an empty string.
        if (!showsText())
            return nothingAround(startOffset, endOffset);
        // An offset of -2 is turned into the caret position before the base implementation finds
        // the boundary over this interface's text.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (!showsText())
            return nothingAround(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (!showsText())
            return nothingAround(startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset, endOffset);
    }
    // Counts the stored text even when it is hidden, while text() returns nothing for it.
    int characterCount() const override { return int(field().text().size()); }

    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the caret to the end and then to the start lets the field scroll toward both, and
        // leaves the caret at startIndex.
        field().setCursorPosition(endIndex);
        field().setCursorPosition(startIndex);
    }

    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only selection 0 exists; any other index reports 0 to 0.
        if (selectionIndex != 0)
            return;
        *startOffset = field().selectionStart();
        *endOffset = *startOffset + int(field().selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit::setSelection takes a start and a length, so 2 to 5 selects three characters.
        if (selectionIndex == 0)
            field().setSelection(startOffset, endOffset - startOffset);
    }

    // Measured from the caret, which the field places (scrolled and aligned) itself.
    QRect characterRect(int offset) const override
    {
        // An offset outside the text, and any offset in hidden text, gets an empty rectangle,
        // because text() returns nothing there.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(field().font());
        const QString text = field().text();
        const int caret = field().cursorPosition();
        // caretX is the horizontal centre of the caret rectangle in field coordinates. A character
        // after the caret lies right of it by the width of the text between them, one before it
        // lies left by that width. With the caret at 2 in "hello", offset 4 gives caretX plus the
        // width of "ll".
        const int caretX = field().inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int x = offset >= caret ? caretX + metrics.horizontalAdvance(text.mid(caret, offset - caret))
                                      : caretX - metrics.horizontalAdvance(text.mid(offset, caret - offset));
        // The box starts at the top text margin, is one font line high, and is then moved into
        // screen coordinates.
        QRect rect(x, field().textMargins().top(), metrics.horizontalAdvance(character), metrics.height());
        rect.moveTo(field().mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override { return field().cursorPositionAt(field().mapFromGlobal(point)); }

    void deleteText(int startOffset, int endOffset) override
    {
        // Every edit rewrites the whole text through setText, which clears the selection and moves
        // the caret to the end.
        field().setText(field().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { field().setText(field().text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        field().setText(field().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The factory builds this interface only for a QLineEdit, so object() is always one here.
    QLineEdit& field() const { return *static_cast<QLineEdit*>(object()); }
    bool showsText() const { return field().echoMode() == QLineEdit::Normal; }
    // The caret is asked for afresh on each call, so an offset of -2 follows the caret as it
    // moves.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    static QString nothingAround(int* startOffset, int* endOffset)
    {
        *startOffset = *endOffset = -1;
        return {};
    }
};

// Returning nullptr lets Qt try its other factories and its own interface for the object.
QAccessibleInterface* lineEditElement(const QString&, QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    // Hidden content stays the hiding's, whichever was installed first.
    if (!field || isHiddenFromScreenReader(*field))
        return nullptr;
    return new LineEditAccessible(field);
}

}  // namespace

void readLineEditsWhole()
{
    // A function-local static is initialised once, thread-safely, so repeated calls install the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditElement);
        return true;
    }();
    (void)installed;
}

}  // namespace tavrinex
