#pragma once

#include <QAccessible>
#include "support/qstring_printer.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <ostream>

namespace tavrinex::testing {

// What a screen reader learns about one element through Qt's accessibility interfaces.
struct AccessibleElement {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool focused = false;

    bool operator==(const AccessibleElement&) const = default;
};

inline void PrintTo(const AccessibleElement& element, std::ostream* out)
{
    *out << "{role 0x" << std::hex << element.role << std::dec << ", \"" << element.name.toStdString() << "\""
         << (element.focused ? ", focused}" : "}");
}

inline AccessibleElement accessibleElement(QObject* object)
{
    QAccessibleInterface* element = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    if (!element)
        return {};
    return {element->role(), element->text(QAccessible::Name), element->state().focused != 0};
}

// The element a screen reader finds focused walking the window's accessible tree, as it does
// over the accessibility bus: the deepest one that can take the focus and has it.
inline AccessibleElement screenReaderFocus(QWidget& window)
{
    AccessibleElement found;
    QList<QAccessibleInterface*> elements{QAccessible::queryAccessibleInterface(&window)};
    while (!elements.isEmpty()) {
        QAccessibleInterface* element = elements.takeFirst();
        if (!element)
            continue;
        const QAccessible::State state = element->state();
        if (state.focused && state.focusable && !state.invisible)
            found = {element->role(), element->text(QAccessible::Name), true};
        for (int i = 0; i < element->childCount(); ++i)
            elements << element->child(i);
    }
    return found;
}

// What a screen reader finds focused on content hidden from it: an element with nothing to say.
inline const AccessibleElement silentFocus{QAccessible::Client, QString(), true};

// The names a screen reader can reach walking the window's accessible tree down from it, in tree
// order (a hidden element's texts are reached nowhere).
inline QStringList namesInAccessibleTree(QWidget& window)
{
    QStringList names;
    QList<QAccessibleInterface*> elements{QAccessible::queryAccessibleInterface(&window)};
    while (!elements.isEmpty()) {
        QAccessibleInterface* element = elements.takeFirst();
        if (!element)
            continue;
        if (const QString name = element->text(QAccessible::Name); !name.isEmpty())
            names << name;
        for (int i = 0; i < element->childCount(); ++i)
            elements << element->child(i);
    }
    return names;
}

// What a screen reader says of an element after its name and role.
inline QString accessibleDescription(QObject* object)
{
    QAccessibleInterface* element = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return element ? element->text(QAccessible::Description) : QString();
}

// The text of the label that has the keyboard focus (a lesson's title, a grade): what a screen
// that speaks for itself holds the focus on, where the screen reader finds nothing to say.
inline QString focusedLabelText()
{
    const auto* label = qobject_cast<const QLabel*>(QApplication::focusWidget());
    return label ? label->text() : QString();
}

// The element that has the keyboard focus, as the screen reader would query it.
inline AccessibleElement focusedElement() { return accessibleElement(QApplication::focusWidget()); }

// The names of a widget's descendants that the screen reader can reach, in tree order.
inline QStringList accessibleNamesWithin(QWidget* widget)
{
    QStringList names;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        const QString name = accessibleElement(child).name;
        if (!name.isEmpty() && child->isVisibleTo(widget))
            names << name;
    }
    return names;
}

// Shows a window and makes it the active one, so it has a focused element.
inline void showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
}

}  // namespace tavrinex::testing
