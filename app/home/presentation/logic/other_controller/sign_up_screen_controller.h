#pragma once

#include "core/util/forms/form_field_speech.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "home/domain/entity/user_details_entity.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/view_state/account_form_states.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

#include <functional>
#include <memory>

namespace tavrinex {

class AudioPlayer;

// Where step 1 leads: step 2 with the record step 1 filled.
struct SignUpScreenRoutes {
    std::function<Route(const UserDetailsEntity&)> stepTwo;
};

// The logic of one sign-up step (each step has its own): the fields, their checks, the
// debounced user-name check, the registration and its tune. Nothing it scheduled runs after it
// is gone, and its player is released with it.
class SignUpScreenController {
public:
    static constexpr std::chrono::milliseconds userNameCheckPause{500};
    static constexpr std::chrono::milliseconds playerReleaseDelay{2000};

    SignUpScreenController(ScreenContext& context, HomeRepositoryBase& repository, SignUpScreenRoutes routes);
    ~SignUpScreenController();

    SignUpScreenController(const SignUpScreenController&) = delete;
    SignUpScreenController& operator=(const SignUpScreenController&) = delete;

    Observable<QString> selectedGender{QStringLiteral("Select")};
    Observable<QString> selectedState{QStringLiteral("Select")};
    Observable<QString> selectedDate{QStringLiteral("Date")};
    Observable<QString> selectedMonth{QStringLiteral("Month")};
    Observable<QString> selectedYear{QStringLiteral("Year")};
    Observable<SignupUserState> signupUserState;
    Observable<UserNameCheckState> userNameCheckState;
    Observable<QString> nameController;
    Observable<QString> mobileController;
    Observable<QString> emailController;
    Observable<QString> userNameController;
    Observable<QString> passwordController;
    Observable<QString> confirmPasswordController;
    Observable<bool> passwordVisible{false};
    Observable<bool> confirmPasswordVisible{false};

    FormFieldSpeech& speech() { return speech_; }
    // Asks the screen to put the keyboard focus on the field a check failed on.
    [[nodiscard]] Subscription onFocusRequested(std::function<void(FormFields)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    UserDetailsEntity saveUserSignUpData1() const;
    UserDetailsEntity saveUserSignUpData2(UserDetailsEntity details) const;

    // Step 1's "Next": the checks, then step 2 over this one.
    void next();
    // Step 2's "Sign Up" for the record step 1 filled.
    void signUp(const UserDetailsEntity& details);
    // True once the server registered the learner (the tune started, or it could not be played).
    void signupUser(const UserDetailsEntity& details, std::function<void(bool registered)> done);
    // The user-name field changed: a check runs after a pause in typing; an empty name starts none.
    void userNameChanged(const UserDetailsEntity& details);
    void togglePasswordVisibility() { passwordVisible.set(!passwordVisible.value()); }
    void toggleConfirmPasswordVisibility() { confirmPasswordVisible.set(!confirmPasswordVisible.value()); }
    // Stops and releases the tune's player; nothing plays on it afterwards.
    void disposeSignUpPlayer();

private:
    void validateSignUpScreen1Data(std::function<void(bool)> done);
    void validateSignUpScreen2Data(const UserDetailsEntity& details, std::function<void(bool)> done);
    void checkUserName(const UserDetailsEntity& details);
    void registrationAnswered(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done);
    void registrationFailed(const QString& message, const std::function<void(bool)>& done);
    void playSignUpTune(std::function<void()> done);
    void requestFocus(FormFields field) { focusRequests_.notify(field); }

    ScreenContext& context_;
    SignupUserUsecase signupUserUsecase_;
    UserNameCheckUsercase userNameCheckUsecase_;
    SignUpScreenRoutes routes_;
    FormValidator validator_;
    FormFieldSpeech speech_;
    std::shared_ptr<AudioPlayer> signUpPlayer_;
    bool playerReleased_ = false;
    TimerHandle userNameCheckTimer_;
    ListenerList<FormFields> focusRequests_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
