#pragma once

#include "core/util/forms/form_field_speech.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/view_state/account_form_states.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

namespace tavrinex {

// PIN recovery: the user name or e-mail, checked, then sent once at a time. The server's
// message ends the screen's work with the login screen as the only one.
class ForgotPinScreenController {
public:
    ForgotPinScreenController(ScreenContext& context, HomeRepositoryBase& repository);
    ~ForgotPinScreenController();

    ForgotPinScreenController(const ForgotPinScreenController&) = delete;
    ForgotPinScreenController& operator=(const ForgotPinScreenController&) = delete;

    Observable<ForgotPasswordState> forgotPasswordState;
    Observable<QString> userNameController;

    FormFieldSpeech& speech() { return speech_; }
    [[nodiscard]] Subscription onFocusRequested(std::function<void(FormFields)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    // "Submit": the check, then the request.
    void submit();

private:
    void sendEmail(const QString& userName);

    FormValidator validator_;
    FormFieldSpeech speech_;
    ForgotPasswordUsecase forgotPasswordUsecase_;
    ListenerList<FormFields> focusRequests_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
