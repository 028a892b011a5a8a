#include "platform/drop_down_accessibility.h"

#include "platform/screen_reader_hiding.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace tavrinex {
namespace {

// Qt's own combo box interface (private to Qt Widgets) but for the name, and with the shown
// value as a read-only text as well: Orca 43 takes a combo box's value from its list's selected
// row or, failing that, from its text, and Qt 6.4 offers no selection over the bus.
class DropDownAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString label = QAccessibleWidget::text(kind);
            return label.isEmpty() ? shownValue() : label;
        }
        case QAccessible::Value:
            return shownValue();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = isValid() && box().view()->isVisible();
        state.editable = box().isEditable();
        return state;
    }

    // The list, and the text field of an editable box.
    int childCount() const override { return box().isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box().view());
        if (index == 1 && box().isEditable())
            return QAccessible::queryAccessibleInterface(box().lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box().view())
            return 0;
        if (box().isEditable() && child->object() == box().lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (box().isEditable() && box().lineEdit()->rect().contains(x, y))
            return child(1);
        return nullptr;
    }
    // An editable box is its text field's focus proxy; the field is the focused element.
    QAccessibleInterface* focusChild() const override { return box().isEditable() ? child(1) : nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (box().view()->isVisible())
            box().hidePopup();
        else
            box().showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The value as a text nobody edits or selects, its caret at the start.
    QString text(int startOffset, int endOffset) const override
    {
        return shownValue().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownValue().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QComboBox& box() const { return *static_cast<QComboBox*>(object()); }

    // What the box shows: its text, or its hint while nothing is chosen.
    QString shownValue() const
    {
        if (box().isEditable())
            return box().lineEdit()->text();
        return box().currentIndex() < 0 ? box().placeholderText() : box().currentText();
    }
};

QAccessibleInterface* dropDownElement(const QString&, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    // Hidden content stays the hiding's, whichever was installed first.
    if (!box || isHiddenFromScreenReader(*box))
        return nullptr;
    return new DropDownAccessible(box);
}

}  // namespace

void nameDropDownsByLabel()
{
    static const bool installed = [] {
        QAccessible::installFactory(dropDownElement);
        return true;
    }();
    (void)installed;
}

}  // namespace tavrinex
