#pragma once

#include "platform/navigator.h"

#include <QString>

namespace tavrinex {

// The confirmation after a request was sent or cancelled: the message on the success surface
// and "OK", which closes the dialog and then the screen under it, both with true. Escape
// closes only the dialog and leaves the screen as it was.
void showRequestDoneDialog(Navigator& navigator, const QString& message);

}  // namespace tavrinex
