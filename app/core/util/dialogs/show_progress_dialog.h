#pragma once

#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/show_alert_dialog.h"

#include <QWidget>

namespace tavrinex {

// What the progress dialog shows of a long update: whether it runs and whether it succeeded.
struct ProgressDialogState {
    bool isLoading = false;
    bool isUpdated = false;
    // "Okay" without an update too: a failure is read, then dismissed.
    bool closable = false;
};

// A spinner while the update runs, its title (which takes the focus) and, once the update
// succeeded, "Okay" to close it. It shows the state it was made with; the owner replaces the
// dialog when the state changes.
class ShowProgressDialog final : public QWidget {
public:
    ShowProgressDialog(ProgressDialogState state, const QString& title, Navigator& navigator);

    // None, or "Okay" once the update succeeded or when the dialog is closable.
    std::vector<ControlFactory> getActions() const;

    static DialogLook look();

private:
    ProgressDialogState state_;
    Navigator& navigator_;
};

}  // namespace tavrinex
