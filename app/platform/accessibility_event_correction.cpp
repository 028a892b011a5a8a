/*
 * Intercepts Qt's accessibility events by installing correct() as the update handler. For each
 * event, correct() drops it, rewrites it, or forwards it and sometimes adds one more. Forwarding
 * goes to the handler that was installed before, kept in receiverBefore, or otherwise straight to
 * the platform bridge. The helpers read widget state only at the moment of the event: the focus
 * widget, a field's echo mode, and a combo box's popup visibility and current index.
 */
#include "platform/accessibility_event_correction.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace tavrinex {
namespace {

// Null when no handler came before, or when the only one was correct itself; deliver then talks to
// the platform bridge directly.
QAccessible::UpdateHandler receiverBefore = nullptr;

void deliver(QAccessibleEvent* event)
{
    if (receiverBefore) {
        receiverBefore(event);
        return;
    }
    // Qt's own delivery, as QAccessible::updateAccessibility makes it without a handler.
    if (QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* bridge = integration->accessibility())
            bridge->notifyAccessibilityUpdate(event);
    }
}

// Password, NoEcho and PasswordEchoOnEdit fields all count as masked.
const QLineEdit* maskedField(QObject* object)
{
    const auto* field = qobject_cast<const QLineEdit*>(object);
    return field && field->echoMode() != QLineEdit::Normal ? field : nullptr;
}

// As many mask characters as the text has, the field's own; none where it shows nothing.
QString masked(const QLineEdit& field, const QString& text)
{
    // A NoEcho field shows nothing, so its events carry empty text and reveal neither the
    // characters nor their length.
    if (field.echoMode() == QLineEdit::NoEcho)
        return {};
    // The mask character comes from the field's style, with one per character; inserting "abc"
    // becomes three of that character.
    return QString(text.size(), QChar(field.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &field)));
}

// The text events again, with the mask in place of the text.
void deliverMasked(const QLineEdit& field, QAccessibleEvent& event)
{
    QObject* object = event.object();
    switch (event.type()) {
    case QAccessible::TextInserted: {
        const auto& inserted = static_cast<QAccessibleTextInsertEvent&>(event);
        // The copy keeps the change position and cursor position, so only the text differs from
        // the event Qt built.
        QAccessibleTextInsertEvent copy(object, inserted.changePosition(), masked(field, inserted.textInserted()));
        copy.setCursorPosition(inserted.cursorPosition());
        deliver(&copy);
        return;
    }
    case QAccessible::TextRemoved: {
        const auto& removed = static_cast<QAccessibleTextRemoveEvent&>(event);
        QAccessibleTextRemoveEvent copy(object, removed.changePosition(), masked(field, removed.textRemoved()));
        copy.setCursorPosition(removed.cursorPosition());
        deliver(&copy);
        return;
    }
    case QAccessible::TextUpdated: {
        const auto& updated = static_cast<QAccessibleTextUpdateEvent&>(event);
        QAccessibleTextUpdateEvent copy(object, updated.changePosition(), masked(field, updated.textRemoved()),
                                        masked(field, updated.textInserted()));
        copy.setCursorPosition(updated.cursorPosition());
        deliver(&copy);
        return;
    }
    // Other events of a masked field pass through unchanged.
    default:
        deliver(&event);
        return;
    }
}

bool isCaretMoveAwayFromFocus(const QAccessibleEvent& event)
{
    if (event.type() != QAccessible::TextCaretMoved)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return widget && widget != QApplication::focusWidget();
}

// A drop-down with the keyboard focus and its list closed: its value changes by key.
const QComboBox* closedDropDownInUse(QObject* object)
{
    const auto* box = qobject_cast<const QComboBox*>(object);
    if (!box || box != QApplication::focusWidget() || box->view()->isVisible())
        return nullptr;
    return box;
}

// The focus event of the chosen row, as Qt sends it when a typed letter picks the value.
void tellChosenRow(const QComboBox& box)
{
    // An index of -1 means nothing is chosen, for example in an empty box, so no row is told.
    if (box.currentIndex() < 0)
        return;
    QAccessibleEvent rowFocus(box.view(), QAccessible::Focus);
    // The child is the chosen row of the box's list view, as Qt's own row focus event names it.
    rowFocus.setChild(box.currentIndex());
    deliver(&rowFocus);
}

void correct(QAccessibleEvent* event)
{
    // Checked first, so a caret move of a field without focus is dropped even when that field is
    // masked.
    if (isCaretMoveAwayFromFocus(*event))
        return;
    if (const QLineEdit* field = maskedField(event->object())) {
        deliverMasked(*field, *event);
        return;
    }
    deliver(event);
    // The value change itself is still delivered, and the row focus follows it.
    if (event->type() != QAccessible::ValueChanged)
        return;
    if (const QComboBox* box = closedDropDownInUse(event->object()))
        tellChosenRow(*box);
}

}  // namespace

void correctAccessibilityEvents()
{
    // installUpdateHandler returns the previous handler. On a second install that handler is
    // correct itself, and skipping it keeps correct from forwarding to itself without end.
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(correct);
    if (before != correct)
        receiverBefore = before;
}

}  // namespace tavrinex
