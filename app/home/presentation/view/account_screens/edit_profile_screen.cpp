/*
 * Builds the profile edit form on ProfileFormPage and routes every action to an
 * EditProfileScreenController. That controller is built from the remote datasource's repository
 * and the shared UserDataUpdateController. The controller is initialised before any field is
 * added, and each field is then bound to one of its observables. The button row, finishForm and
 * the two subscriptions (focus requests and UPDATE's enabled state) come last.
 */
#include "home/presentation/view/account_screens/edit_profile_screen.h"

#include "core/util/dialogs/action_button.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/parent_controllers/user_data_update_controller.h"
#include "home/presentation/view/components/profile_drop_down.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace tavrinex {

EditProfileScreen::EditProfileScreen(ScreenContext& context, EditProfileRoutes routes)
    : ProfileFormPage(context, QStringLiteral("Edit Profile Screen"), false),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, UserDataUpdateController::shared(), std::move(routes))
{
    setObjectName(QStringLiteral("EditProfileScreen"));
    // Runs before any field is bound, so every field below is bound to a controller that has
    // already been initialised.
    controller_.init();
    FormFieldSpeech& speech = controller_.speech();
    addWidget(fieldsMarkedWithStarText());
    addTextField(QStringLiteral("*User Type with star"), controller_.userTypeController, speech)->setReadOnly(true);
    nameField(FormFields::name, addTextField(QStringLiteral("*Name with star"), controller_.nameController, speech));
    addMobileField(controller_.mobileController, speech);
    addTextField(QStringLiteral("*Email with star"), controller_.emailController, speech)->setReadOnly(true);
    addDateOfBirth(controller_.selectedDate, controller_.selectedMonth, controller_.selectedYear);
    addGender(controller_.selectedGender);
    addState(controller_.selectedState);

    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->addStretch();
    // Kept in update_ so the updateEnabled subscription at the end can enable or disable it.
    update_ = new ActionButton(QStringLiteral("UPDATE"), [this] { controller_.onUpdate(); }, buttons);
    row->addWidget(update_);
    // Only individual users get Change Password; otherwise UPDATE stands alone between the two
    // stretches, centred.
    if (controller_.isIndividualUser())
        row->addWidget(new ActionButton(QStringLiteral("Change Password"), [this] { controller_.openChangePassword(); }, buttons));
    row->addStretch();
    addWidget(buttons);
    finishForm();
    // Kept for the page's lifetime; a check's focus request names a FormFields value and
    // focusField moves the focus to the field registered under it.
    keep(controller_.onFocusRequested([this](FormFields field) { focusField(field); }));
    keep(controller_.updateEnabled.subscribe([this](bool enabled) { update_->setEnabled(enabled); }));
}

}  // namespace tavrinex
