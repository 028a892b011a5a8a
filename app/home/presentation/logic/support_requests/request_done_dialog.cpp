/*
 * Builds the request-done confirmation as a dialog route whose single OK button pops twice. The
 * first pop closes the dialog and the second closes the screen under it.
 */
#include "home/presentation/logic/support_requests/request_done_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/show_alert_dialog.h"

namespace tavrinex {

void showRequestDoneDialog(Navigator& navigator, const QString& message)
{
    const std::vector<ControlFactory> actions{[&navigator] {
        return std::make_unique<ActionButton>(QStringLiteral("OK"), [&navigator] {
            // This second true is the value the request list waits for in order to reload.
            navigator.pop(true);
            navigator.pop(true);
        });
    }};
    // message and the button factories are copied into the factory, so the dialog can be built
    // after this call returns.
    navigator.push(dialogRoute(
        [message, actions] { return std::make_unique<ShowAlertDialog>(QString(), message, actions, true); },
        ShowAlertDialog::look(true), navigator));
}

}  // namespace tavrinex
