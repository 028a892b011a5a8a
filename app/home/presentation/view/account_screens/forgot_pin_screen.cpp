/*
 * Builds the PIN recovery form: a heading, the user name or e-mail field bound to
 * ForgotPinScreenController, and a Submit / Close row. Submit hands the work to the controller.
 * Close pops this route off the navigator without involving the controller.
 */
#include "home/presentation/view/account_screens/forgot_pin_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/profile_drop_down.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavrinex {

ForgotPinScreen::ForgotPinScreen(ScreenContext& context)
    : AccountFormPage(context, QStringLiteral("Forgot Password Screen"), true),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_)
{
    setObjectName(QStringLiteral("ForgotPinScreen"));
    addWidget(new AnnouncementField(QStringLiteral("Forgot password ? Don't worry !"), 16, 1));
    addWidget(new QLabel(QStringLiteral("Please answer below values & recover your password")));
    addWidget(fieldsMarkedWithStarText());
    // Registered as userName, so a focus request from the controller's checks lands in this field.
    nameField(FormFields::userName, addTextField(QStringLiteral("*Username or Email with star"), controller_.userNameController,
                                                 controller_.speech()));
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->addWidget(new ActionButton(QStringLiteral("Submit"), [this] { controller_.submit(); }, buttons));
    row->addWidget(new ActionButton(QStringLiteral("Close"), [this] { context_.navigator.pop(); }, buttons));
    row->addStretch();
    addWidget(buttons);
    finishForm();
    // Kept for as long as the page lives, so focus requests raised by submit's checks reach
    // focusField.
    keep(controller_.onFocusRequested([this](FormFields field) { focusField(field); }));
}

}  // namespace tavrinex
