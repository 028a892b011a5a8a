#pragma once

#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// The maker's contact text under the logo, with "OK", which alone closes it: neither Escape nor
// a click outside does. The text takes the focus.
class ContactDialog final : public QWidget {
public:
    ContactDialog(const QString& contactText, Navigator& navigator);

    static void show(Navigator& navigator, const QString& contactText);
};

}  // namespace tavrinex
