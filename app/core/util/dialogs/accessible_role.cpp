/*
 * Keeps a requested accessible role in a dynamic widget property and installs, once, an
 * accessibility factory that builds a QAccessibleWidget with that role for any widget carrying the
 * property.
 */
#include "core/util/dialogs/accessible_role.h"

#include "platform/screen_reader_hiding.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tavrinex {
namespace {

const char* const roleProperty = "tavrinexAccessibleRole";

QAccessibleInterface* widgetWithRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Hidden content stays hidden whatever role it was given.
    if (!widget || isHiddenFromScreenReader(*widget))
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    // A widget never given a role gets null here, leaving Qt to its other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    // The static initializer makes the install run only on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(widgetWithRole);
        return true;
    }();
    (void)installed;
    widget.setProperty(roleProperty, static_cast<int>(role));
}

}  // namespace tavrinex
