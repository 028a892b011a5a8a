#pragma once

#include "core/util/forms/form_field_speech.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/view_state/account_form_states.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

namespace tavrinex {

// The signed-in learner's new password, typed twice, checked and sent once at a time; after
// the change the login screen is the only screen.
class ChangePasswordController {
public:
    ChangePasswordController(ScreenContext& context, HomeRepositoryBase& repository);
    ~ChangePasswordController();

    ChangePasswordController(const ChangePasswordController&) = delete;
    ChangePasswordController& operator=(const ChangePasswordController&) = delete;

    Observable<ChangePasswordState> changePasswordState;
    Observable<QString> passwordController;
    Observable<QString> confirmPasswordController;
    Observable<bool> isPasswordVisible{false};
    Observable<bool> isConfirmPasswordVisible{false};

    FormFieldSpeech& speech() { return speech_; }
    [[nodiscard]] Subscription onFocusRequested(std::function<void(FormFields)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    // "Change Password": the checks, the change, and "Password Changed Successfully" over the
    // server's own message.
    void changePassword();
    void togglePasswordVisibility();
    void toggleConfirmPasswordVisibility();

private:
    void changePasswordOnServer(const QString& password);
    void answered(const Outcome<APIResponse>& outcome);

    FormValidator validator_;
    FormFieldSpeech speech_;
    ChangePasswordUsecase changePasswordUsecase_;
    ListenerList<FormFields> focusRequests_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
