#pragma once

#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// Asks a yes-or-no question: "Yes" and "No", or "Download" and "Cancel" before a download.
// The message takes the focus.
class ConfirmationDialog final : public QWidget {
public:
    ConfirmationDialog(const QString& message, bool isDownload, Navigator& navigator);

    // Opens the dialog; onResult gets "Yes" or "No", or an empty value when it is closed
    // otherwise (Escape).
    static void show(Navigator& navigator, const QString& message, bool isDownload,
                     Navigator::ResultCallback onResult);
    // The dialog's route, which pops with "Yes" or "No".
    static Route route(Navigator& navigator, const QString& message, bool isDownload);
};

}  // namespace tavrinex
