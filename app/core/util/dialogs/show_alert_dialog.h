#pragma once

#include "core/util/dialogs/dialog_frame.h"

#include <QWidget>

class QBoxLayout;

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace tavrinex {

// Makes one control of a dialog (a button) each time the dialog is built.
using ControlFactory = std::function<std::unique_ptr<QWidget>()>;

// A centred row of the controls `actions` make, for `column`. When there is one and it is a
// button, Enter on any of `messages` presses it.
void addActionRow(QBoxLayout& column, const std::vector<ControlFactory>& actions,
                  std::initializer_list<QWidget*> messages);

// A title, a message and optional buttons on a light green (success) or light red surface.
// The title takes the focus; without a title the message does.
class ShowAlertDialog final : public QWidget {
public:
    ShowAlertDialog(const QString& title, const QString& message, const std::vector<ControlFactory>& actions,
                    bool isSuccess);

    bool isSuccess() const { return isSuccess_; }
    // The surface: light green for a success, light red otherwise.
    static DialogLook look(bool isSuccess);
    // The message titled "Success" or "Alert" with one "Okay", which closes it with the result
    // true, as Escape does (other code removing it gives no result).
    static Route okayRoute(Navigator& navigator, const QString& message, bool isSuccess);

private:
    bool isSuccess_;
};

namespace ShowSimpleDialog {

inline const QString updateMessage = QStringLiteral("Please update to continue using the app");

// Shows the alert dialog with the update message over `navigator` and returns at once. Neither
// Escape nor a click outside closes it; only code pops it.
void showAlertDialog(Navigator& navigator, const QString& title, std::vector<ControlFactory> actions, bool isSuccess);

}  // namespace ShowSimpleDialog

}  // namespace tavrinex
