/*
 * Edits the signed-in learner's profile. init reads the stored user and fills the observable form
 * fields, or ends the session and opens the login screen when no readable user is stored. onUpdate
 * validates the form, sends the record built by getUserDetailsEntityObject, and reports each stage
 * through publish. publish sets editProfileState and shows the matching progress dialog, replacing
 * any open one. Every asynchronous callback is wrapped by guard_, which the destructor releases.
 */
#include "home/presentation/logic/other_controller/edit_profile_screen_controller.h"

#include "core/util/dialogs/show_progress_dialog.h"
#include "core/util/http/json_document.h"
#include "core/util/http/loggable_error.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/presentation/logic/other_controller/birth_date_parts.h"
#include "home/presentation/logic/parent_controllers/user_data_update_controller.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"

namespace tavrinex {
namespace {

const QString sendingData = QStringLiteral("Sending data to the server...");

QString coordinateText(const JsonValue& value)
{
    // A JSON string gives its own text without quotes. Any other value, such as a number or null,
    // gives its JSON serialization, so the coordinate is always sent as text.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

// The stored user and the date of birth as written. The date is read apart, so one the
// calendar cannot hold still leaves the rest of the profile readable.
std::optional<std::pair<FinalUserDetailsModel, QString>> storedUser()
{
    // Nothing stored yields nullopt, and init then treats the session as having no learner.
    const std::optional<QString> text = LocalSfStorage().getUserObject();
    if (!text)
        return std::nullopt;
    try {
        JsonValue user = parseJsonDocument(text->toStdString());
        QString dob;
        // The date is taken out before fromJson sees the object. A present but non-string "dob" is
        // still erased and leaves dob empty.
        if (user.is_object() && user.contains("dob")) {
            if (user["dob"].is_string())
                dob = QString::fromStdString(user["dob"].get<std::string>());
            user.erase("dob");
        }
        return std::pair{FinalUserDetailsModel::fromJson(user), dob};
    } catch (...) {
        logDeveloper(QStringLiteral("The stored user cannot be read: ") + loggableError(std::current_exception()));
        return std::nullopt;
    }
}

}  // namespace

EditProfileScreenController::EditProfileScreenController(ScreenContext& context, HomeRepositoryBase& repository,
                                                         UserDataUpdateController& userRecord, EditProfileRoutes routes)
    : context_(context),
      editUserOnServerUseCase_(repository),
      userRecord_(userRecord),
      routes_(std::move(routes)),
      validator_(context),
      speech_(*context.services.speech, *context.services.scheduler)
{
    speech_.initialize();
}

// guard_ is released first, because every callback this controller hands out is wrapped in it.
EditProfileScreenController::~EditProfileScreenController() { guard_.release(); }

void EditProfileScreenController::init()
{
    // The loading flag stays set while storage is read and is cleared only once every field is
    // filled.
    fetchUserDetailsState.set({.initial = false, .loading = true});
    const auto stored = storedUser();
    if (!stored) {
        // The profile belongs to a session that has no learner: it ends, and the learner signs in.
        logDeveloper(QStringLiteral("No signed-in user is stored; opening the login screen"));
        LocalSfStorage().terminateUserSession();
        // pushAsOnlyRoute leaves no screen to return to, so the form is never shown without a
        // user.
        context_.navigator.pushAsOnlyRoute(routes_.login());
        return;
    }
    user_ = stored->first;
    // The comparison ignores case, so "Individual" and "INDIVIDUAL" both count.
    isIndividualUser_ = user_.userType.toLower() == QStringLiteral("individual");
    userTypeController.set(user_.userType);
    nameController.set(user_.name);
    mobileController.set(user_.mobile);
    emailController.set(user_.email);
    selectedGender.set(user_.gender);
    selectedState.set(user_.state);
    const BirthDateParts parts = birthDateParts(stored->second);
    selectedDate.set(parts.date);
    selectedMonth.set(parts.month);
    selectedYear.set(parts.year);
    fetchUserDetailsState.set({.initial = false, .loading = false});
}

UserDetailsEntity EditProfileScreenController::getUserDetailsEntityObject() const
{
    // userType, latitude and longitude come from the stored user and cannot be edited here. Every
    // other field comes from the form's current values.
    return {.userType = user_.userType,
            .name = nameController.value(),
            .mobile = mobileController.value(),
            .email = emailController.value(),
            .gender = selectedGender.value(),
            .state = selectedState.value(),
            .dob = birthDateText(selectedDate.value(), selectedMonth.value(), selectedYear.value()),
            .latitude = coordinateText(user_.latitude),
            .longitude = coordinateText(user_.longitude)};
}

void EditProfileScreenController::onUpdate()
{
    // An empty mobile reaches the validator as a fixed ten-digit number, so a blank mobile passes
    // that check. The record that is sent still carries mobileController's own value.
    const QString mobile = mobileController.value().isEmpty() ? QStringLiteral("9999999999") : mobileController.value();
    validator_.validateEditProfileScreenData(
        nameController.value(), mobile, selectedDate.value(), selectedMonth.value(), selectedYear.value(),
        selectedGender.value(), selectedState.value(), guard_.wrap([this](FormFields failing) {
            // A failing field is sent to the focus listeners and nothing is sent to the server.
            if (failing != FormFields::none) {
                focusRequests_.notify(failing);
                return;
            }
            // updateEnabled is off while a request is in flight, so a second tap during one does
            // nothing.
            if (!updateEnabled.value())
                return;
            updateEnabled.set(false);
            publish({.dialogVisible = true, .loading = true}, sendingData);
            auto answered = guard_.wrap([this](const Outcome<EditProfileAPIResultModel>& outcome) { updateAnswered(outcome); });
            // A throw from starting the call is turned into a failed outcome. updateAnswered then
            // shows the error and turns update back on.
            try {
                editUserOnServerUseCase_.call(getUserDetailsEntityObject(), answered);
            } catch (...) {
                answered(Outcome<EditProfileAPIResultModel>::failure(std::current_exception()));
            }
        }));
}

void EditProfileScreenController::updateAnswered(const Outcome<EditProfileAPIResultModel>& outcome)
{
    try {
        // Any exception from reading the outcome is handled by the catch below.
        const EditProfileAPIResultModel& result = outcome.value();
        if (result.success) {
            // After a success the shared user record is fetched again, so other screens see the
            // new profile.
            userRecord_.fetchUserData();
            publish({.dialogVisible = true, .updated = true}, QStringLiteral("Profile updated successfully"));
        } else {
            publish({.dialogVisible = true}, result.resultMessage + QStringLiteral(", now updating profile in the local db..."));
        }
    } catch (...) {
        // When handOnStorageFailure takes the error, the method returns here and updateEnabled
        // stays false.
        if (handOnStorageFailure(std::current_exception(), *context_.services.scheduler))
            return;
        logDeveloper(QStringLiteral("Exception occur in updating user on server ") + loggableError(std::current_exception()));
        publish({.dialogVisible = true}, QStringLiteral("Something went wrong, Try again"));
    }
    // Update is turned back on after a success, a rejection or a general failure.
    updateEnabled.set(true);
}

void EditProfileScreenController::publish(EditProfileState state, const QString& message)
{
    // The state is set before the dialog opens, so observers see it first.
    editProfileState.set(state);
    openDialog(state, message);
}

// One progress dialog at a time: each record replaces the one before.
void EditProfileScreenController::openDialog(EditProfileState state, const QString& message)
{
    Navigator& navigator = context_.navigator;
    // dialogOpen_ tracks whether a progress dialog is on top, so the previous one is popped rather
    // than stacked.
    if (dialogOpen_)
        navigator.pop();
    // A dialog can be closed only once loading has finished.
    const ProgressDialogState shown{.isLoading = state.loading, .isUpdated = state.updated, .closable = !state.loading};
    DialogLook look = ShowProgressDialog::look();
    look.dismissible = false;
    dialogOpen_ = true;
    navigator.pushForResult(
        dialogRoute([shown, message, &navigator] { return std::make_unique<ShowProgressDialog>(shown, message, navigator); },
                    look, navigator),
        guard_.wrap([this, updated = state.updated](const QVariant&) {
            // When a dialog closes, the flag is cleared. After a successful update, closing it
            // also pops the edit screen.
            dialogOpen_ = false;
            if (updated)
                context_.navigator.pop();
        }));
}

// The change-password screen is pushed over this one, so going back returns here.
void EditProfileScreenController::openChangePassword() { context_.navigator.push(routes_.changePassword()); }

}  // namespace tavrinex
