#pragma once

#include "platform/screen_reader_hiding.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace tavrinex::testing {

// The elements a learner can reach or use within `screen` (itself included) that the screen
// reader would name with nothing: each as its class and object name, for the failure message.
// What is not shown, or hidden from the screen reader because the program speaks it itself,
// does not count.
inline QStringList unnamedInteractiveWidgets(QWidget& screen)
{
    static const QAccessible::Role interactiveRoles[] = {
        QAccessible::PushButton, QAccessible::CheckBox,    QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::SpinBox,   QAccessible::Slider,      QAccessible::Link,
        QAccessible::ButtonMenu, QAccessible::ButtonDropDown, QAccessible::PageTab,  QAccessible::MenuItem,
    };
    QList<QWidget*> widgets = screen.findChildren<QWidget*>();
    widgets.prepend(&screen);
    QStringList unnamed;
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(&screen) || !widget->isEnabled() || isHiddenFromScreenReader(*widget))
            continue;
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
        if (!element)
            continue;
        const bool focusable = widget->focusPolicy() & Qt::TabFocus && !widget->focusProxy();
        const bool interactive = std::find(std::begin(interactiveRoles), std::end(interactiveRoles), element->role()) !=
                                 std::end(interactiveRoles);
        if ((focusable || interactive) && element->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                      widget->objectName());
    }
    return unnamed;
}

}  // namespace tavrinex::testing
