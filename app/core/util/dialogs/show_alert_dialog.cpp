/*
 * Builds alert dialogs: a title and a message with an optional row of buttons, on a green or red
 * surface. addActionRow makes each control from its factory. When the row holds exactly one
 * button, addActionRow ties Enter on the message fields to it. okayRoute gives one Okay that pops
 * with true and makes Escape give the same result. ShowSimpleDialog pushes the fixed update
 * message with the caller's buttons and turns dismissal off.
 */
#include "core/util/dialogs/show_alert_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/enter_presses_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrinex {

void addActionRow(QBoxLayout& column, const std::vector<ControlFactory>& actions,
                  std::initializer_list<QWidget*> messages)
{
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignCenter);
    for (const ControlFactory& makeAction : actions)
        row->addWidget(makeAction().release());
    column.addLayout(row);
    // A single non-button control, or two or more controls, gives no Enter binding.
    auto* onlyButton = row->count() == 1 ? qobject_cast<QAbstractButton*>(row->itemAt(0)->widget()) : nullptr;
    if (!onlyButton)
        return;
    for (QWidget* message : messages)
        letEnterOnMessagePress(*message, *onlyButton);
}

ShowAlertDialog::ShowAlertDialog(const QString& title, const QString& message,
                                 const std::vector<ControlFactory>& actions, bool isSuccess)
    : isSuccess_(isSuccess)
{
    QPalette blackText = palette();
    blackText.setColor(QPalette::PlaceholderText, Qt::black);
    blackText.setColor(QPalette::WindowText, Qt::black);
    setPalette(blackText);

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    // focused becomes the field that takes the focus: the title if there is one, else the message.
    AnnouncementField* focused = nullptr;
    if (!title.isEmpty()) {
        focused = new AnnouncementField(title, 30, 1, this);
        column->addWidget(focused);
    }
    auto* messageField = new AnnouncementField(message, 20, 5, this);
    column->addWidget(messageField, 1);
    if (!focused)
        focused = messageField;
    else
        focused->setAccessibleDescription(message);  // heard right after the title
    setFocusProxy(focused);
    // The window title is the focused field's text: the title, or the message when the title is
    // empty.
    setWindowTitle(focused->announcement());

    if (!actions.empty())
        addActionRow(*column, actions, {focused, messageField});
}

DialogLook ShowAlertDialog::look(bool isSuccess)
{
    return DialogLook{.background = isSuccess ? QColor(0xFFB9F6CA) : QColor(0xFFFF8A80),
                      .cornerRadius = 12,
                      .widthFraction = 0.3,
                      .heightFraction = 0.6,
                      .portraitHeightFraction = 0.3,
                      .dismissible = true};
}

Route ShowAlertDialog::okayRoute(Navigator& navigator, const QString& message, bool isSuccess)
{
    const QString title = isSuccess ? QStringLiteral("Success") : QStringLiteral("Alert");
    // The navigator is captured by reference, so it must outlive every dialog built from this
    // route; each build makes a new Okay that pops with true.
    const std::vector<ControlFactory> actions{[&navigator] {
        return std::make_unique<ActionButton>(QStringLiteral("Okay"), [&navigator] { navigator.pop(true); });
    }};
    // Escape is the learner's way out of a message, as "Okay" is.
    DialogLook look = ShowAlertDialog::look(isSuccess);
    look.escapeResult = true;
    return dialogRoute(
        [title, message, actions, isSuccess] { return std::make_unique<ShowAlertDialog>(title, message, actions, isSuccess); },
        look, navigator);
}

namespace ShowSimpleDialog {

void showAlertDialog(Navigator& navigator, const QString& title, std::vector<ControlFactory> actions, bool isSuccess)
{
    DialogLook look = ShowAlertDialog::look(isSuccess);
    // This overrides the true that look sets, so a click outside does not close the update dialog.
    look.dismissible = false;
    navigator.push(dialogRoute(
        [title, actions = std::move(actions), isSuccess] {
            // The message is always updateMessage; the caller chooses only the title and the
            // buttons.
            return std::make_unique<ShowAlertDialog>(title, updateMessage, actions, isSuccess);
        },
        look, navigator));
}

}  // namespace ShowSimpleDialog

}  // namespace tavrinex
