/*
 * Builds the two sign-up steps on ProfileFormPage, each with its own SignUpScreenController. Step
 * 1 collects name, mobile, e-mail and gender, and leaves moving on to the controller's next. Step
 * 2 keeps the UserDetailsEntity from step 1 and hands it to the controller on every user-name edit
 * and on Sign Up. It redraws a suggestions area from the user-name check state and shows a busy
 * indicator from the sign-up state.
 */
#include "home/presentation/view/account_screens/sign_up_screens.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/profile_drop_down.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tavrinex {

SignUpScreen1::SignUpScreen1(ScreenContext& context, SignUpScreenRoutes routes)
    : ProfileFormPage(context, QStringLiteral("Sign Up Screen 1"), true),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, std::move(routes))
{
    setObjectName(QStringLiteral("SignUpScreen1"));
    addWidget(fieldsMarkedWithStarText());
    // Each field is registered under its FormFields value, so the controller's checks can send the
    // focus back to it.
    nameField(FormFields::name, addTextField(QStringLiteral("*Name with star"), controller_.nameController, controller_.speech()));
    addMobileField(controller_.mobileController, controller_.speech());
    nameField(FormFields::email, addTextField(QStringLiteral("*Email with star"), controller_.emailController, controller_.speech()));
    addGender(controller_.selectedGender);
    // Next only calls the controller; going on to step 2 is left to it.
    addWidget(new ActionButton(QStringLiteral("Next"), [this] { controller_.next(); }), Qt::AlignHCenter);
    finishForm();
    keep(controller_.onFocusRequested([this](FormFields field) { focusField(field); }));
}

SignUpScreen2::SignUpScreen2(ScreenContext& context, UserDetailsEntity userDetails)
    : ProfileFormPage(context, QStringLiteral("Sign Up Screen 2"), true),
      userDetails_(std::move(userDetails)),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, {})
{
    setObjectName(QStringLiteral("SignUpScreen2"));
    addWidget(fieldsMarkedWithStarText());
    QLineEdit* userName = addTextField(QStringLiteral("*Username with star"), controller_.userNameController, controller_.speech());
    // textEdited fires only for user edits, not for setText, so text put into the field by code
    // doesn't start a check.
    connect(userName, &QLineEdit::textEdited, this, [this] { controller_.userNameChanged(userDetails_); });
    nameField(FormFields::userName, userName);
    // An empty container placed between the user name and the password; showSuggestions empties
    // and refills it on every check result.
    suggestions_ = new QWidget;
    new QVBoxLayout(suggestions_);
    suggestions_->layout()->setContentsMargins(0, 0, 0, 0);
    addWidget(suggestions_);
    nameField(FormFields::uniquePin,
              addSecretField(QStringLiteral("*Password with star"), controller_.passwordController, controller_.passwordVisible,
                             [this] { controller_.togglePasswordVisibility(); }, controller_.speech()));
    nameField(FormFields::confirmPin,
              addSecretField(QStringLiteral("*Confirm password with star"), controller_.confirmPasswordController,
                             controller_.confirmPasswordVisible, [this] { controller_.toggleConfirmPasswordVisibility(); },
                             controller_.speech()));
    addDateOfBirth(controller_.selectedDate, controller_.selectedMonth, controller_.selectedYear);
    addState(controller_.selectedState);
    addWidget(new ActionButton(QStringLiteral("Sign Up"), [this] { controller_.signUp(userDetails_); }), Qt::AlignHCenter);
    // Indeterminate (range 0..0) and hidden until the sign-up state is both started and loading.
    progress_ = new QProgressBar;
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(40, 40);
    progress_->setAccessibleName(QStringLiteral("Loading"));
    progress_->hide();
    addWidget(progress_, Qt::AlignHCenter);
    finishForm();
    keep(controller_.onFocusRequested([this](FormFields field) { focusField(field); }));
    // Every check state redraws the suggestions; an empty suggestions string just clears them.
    keep(controller_.userNameCheckState.subscribe([this](const UserNameCheckState& state) { showSuggestions(state.suggestions); }));
    keep(controller_.signupUserState.subscribe(
        [this](const SignupUserState& state) { progress_->setVisible(state.started && state.loading); }));
}

void SignUpScreen2::showSuggestions(const QString& suggestions)
{
    // Direct children only, which are the previous heading and names; deleting them also takes
    // them out of the layout.
    for (QWidget* shown : suggestions_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete shown;
    if (suggestions.isEmpty())
        return;
    auto* heading = new AnnouncementField(QStringLiteral("username exists,suggestions are"), 14, 1, suggestions_);
    heading->setStyleSheet(QStringLiteral("color: red;"));
    // The whole suggestions string goes into one field.
    auto* names = new AnnouncementField(suggestions, 0, 3, suggestions_);
    suggestions_->layout()->addWidget(heading);
    suggestions_->layout()->addWidget(names);
    // These widgets are created after the form was built, so each is handed to watchArrows here.
    watchArrows(heading);
    watchArrows(names);
}

}  // namespace tavrinex
