#pragma once

#include <QAccessible>

class QWidget;

namespace tavrinex {

// Gives a plain widget a standard accessible role (a dialog, a page, a title bar) that Qt
// would otherwise report as a generic client area. Call before the widget is first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);

}  // namespace tavrinex
