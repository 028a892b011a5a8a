/*
 * Builds the change-password form: a note on starred fields, two secret fields bound to the
 * controller's text and visibility state, the Change Password button and a hidden busy indicator,
 * then finishForm. The controller asks for focus by FormFields value, and the two named fields map
 * those values to their widgets. Both subscriptions are held for the page's life through keep.
 */
#include "home/presentation/view/account_screens/change_password_screen.h"

#include "core/util/dialogs/action_button.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/profile_drop_down.h"

#include <QProgressBar>

namespace tavrinex {

ChangePasswordScreen::ChangePasswordScreen(ScreenContext& context)
    : AccountFormPage(context, QStringLiteral("Change Password Screen"), false),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_)
{
    setObjectName(QStringLiteral("ChangePasswordScreen"));
    addWidget(fieldsMarkedWithStarText());
    nameField(FormFields::uniquePin,
              addSecretField(QStringLiteral("*Password with star"), controller_.passwordController, controller_.isPasswordVisible,
                             [this] { controller_.togglePasswordVisibility(); }, controller_.speech()));
    nameField(FormFields::confirmPin,
              addSecretField(QStringLiteral("*Confirm password with star"), controller_.confirmPasswordController,
                             controller_.isConfirmPasswordVisible, [this] { controller_.toggleConfirmPasswordVisibility(); },
                             controller_.speech()));
    addWidget(new ActionButton(QStringLiteral("Change Password"), [this] { controller_.changePassword(); }), Qt::AlignHCenter);
    progress_ = new QProgressBar;
    // A range of 0 to 0 makes the bar an indeterminate busy indicator.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(40, 40);
    progress_->setAccessibleName(QStringLiteral("Loading"));
    progress_->hide();
    addWidget(progress_, Qt::AlignHCenter);
    finishForm();
    keep(controller_.onFocusRequested([this](FormFields field) { focusField(field); }));
    // The indicator shows only while a change has started and is still busy.
    keep(controller_.changePasswordState.subscribe(
        [this](const ChangePasswordState& state) { progress_->setVisible(state.started && state.busy); }));
}

}  // namespace tavrinex
