#pragma once

#include "core/util/forms/form_field_speech.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "home/data/model/final_user_details_model.h"
#include "home/domain/entity/user_details_entity.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/view_state/account_form_states.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

#include <functional>

namespace tavrinex {

class UserDataUpdateController;

// Where edit profile leads: the login screen when nobody is stored, and the password change.
struct EditProfileRoutes {
    std::function<Route()> login;
    std::function<Route()> changePassword;
};

// The stored learner's profile as a form, checked and sent with "UPDATE". The update's progress
// dialog is replaced as the update goes on: a spinner, then the outcome; "Okay" after a success
// closes the screen as well.
class EditProfileScreenController {
public:
    EditProfileScreenController(ScreenContext& context, HomeRepositoryBase& repository,
                                UserDataUpdateController& userRecord, EditProfileRoutes routes);
    ~EditProfileScreenController();

    EditProfileScreenController(const EditProfileScreenController&) = delete;
    EditProfileScreenController& operator=(const EditProfileScreenController&) = delete;

    Observable<FetchUserDetails> fetchUserDetailsState;
    Observable<EditProfileState> editProfileState;
    Observable<bool> updateEnabled{true};
    Observable<QString> userTypeController;
    Observable<QString> nameController;
    Observable<QString> mobileController;
    Observable<QString> emailController;
    Observable<QString> selectedDate{QStringLiteral("Date")};
    Observable<QString> selectedMonth{QStringLiteral("Month")};
    Observable<QString> selectedYear{QStringLiteral("Year")};
    Observable<QString> selectedGender{QStringLiteral("Select")};
    Observable<QString> selectedState{QStringLiteral("Select")};

    bool isIndividualUser() const { return isIndividualUser_; }
    FormFieldSpeech& speech() { return speech_; }
    [[nodiscard]] Subscription onFocusRequested(std::function<void(FormFields)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    // Fills the form from the stored user; without one, the login screen replaces every screen.
    void init();
    // "UPDATE".
    void onUpdate();
    void openChangePassword();
    UserDetailsEntity getUserDetailsEntityObject() const;

private:
    void updateAnswered(const Outcome<EditProfileAPIResultModel>& outcome);
    void publish(EditProfileState state, const QString& message);
    void openDialog(EditProfileState state, const QString& message);

    ScreenContext& context_;
    EditUserOnServerUseCase editUserOnServerUseCase_;
    UserDataUpdateController& userRecord_;
    EditProfileRoutes routes_;
    FormValidator validator_;
    FormFieldSpeech speech_;
    FinalUserDetailsModel user_;
    bool isIndividualUser_ = false;
    bool dialogOpen_ = false;
    ListenerList<FormFields> focusRequests_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
