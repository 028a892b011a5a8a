#pragma once

#include "core/util/forms/form_field_speech.h"
#include "core/util/forms/form_validator.h"
#include "core/util/routing/screen_context.h"
#include "core/util/settings/site_settings.h"
#include "home/domain/usecase/preference_usecases.h"
#include "home/domain/usecase/session_usecases.h"
#include "home/presentation/view_state/login_user_state.h"
#include "platform/lifetime_guard.h"
#include "platform/observable.h"

#include <functional>

namespace tavrinex {

// The two fields of the login form.
enum class LoginField { userName, password };

// Where the login screen leads: the lesson list after a login, sign-up and PIN recovery.
struct LoginScreenRoutes {
    std::function<Route()> lessonList;
    std::function<Route()> signUp;
    std::function<Route()> forgotPin;
};

// The login form's logic: checks the fields, logs in once at a time, stores the session and
// leads on. The screen mirrors the field texts both ways and moves the focus where asked.
class LoginScreenController {
public:
    LoginScreenController(ScreenContext& context, HomeRepositoryBase& repository, LoginScreenRoutes routes,
                          SiteSettings site);
    ~LoginScreenController();

    LoginScreenController(const LoginScreenController&) = delete;
    LoginScreenController& operator=(const LoginScreenController&) = delete;

    Observable<LoginUserState> loginUserState;
    // The texts of the user-name and password fields.
    Observable<QString> userNameController;
    Observable<QString> passwordController;
    Observable<bool> isPasswordVisible{false};

    FormFieldSpeech& speech() { return speech_; }
    // Asks the screen to put the keyboard focus on a field.
    [[nodiscard]] Subscription onFocusRequested(std::function<void(LoginField)> listener)
    {
        return focusRequests_.add(std::move(listener));
    }

    // True once the learner is logged in and the session is stored; false otherwise, after
    // telling the learner why (except when a login is already running).
    void onLoginPressed(std::function<void(bool loggedIn)> done);
    // "Login" and Enter in the password field: after a login the lesson list replaces every screen.
    void login();
    // Empties the password, then the user name.
    void clear();
    void togglePasswordVisibility();
    void openSignUp();
    void openForgotPassword();
    // The institute registration page in the external browser; a failure is only logged.
    void openInstituteRegistration();
    QString contactText() const;

private:
    void loginWith(const QString& userName, const QString& password, std::function<void(bool)> done);
    void loginAnswered(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done);
    void failed(const QString& message, bool emptyFields, const std::function<void(bool)>& done);
    void requestFocus(LoginField field) { focusRequests_.notify(field); }

    ScreenContext& context_;
    LoginUserUsecase loginUserUsecase_;
    CreateSessionUsecase createSessionUsecase_;
    LoginScreenRoutes routes_;
    SiteSettings site_;
    FormValidator validator_;
    FormFieldSpeech speech_;
    ListenerList<LoginField> focusRequests_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
