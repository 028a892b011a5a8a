/*
 * Runs the login form. onLoginPressed trims both fields and has the validator check them;
 * loginWith then marks the state busy and calls the login use case; loginAnswered turns the reply
 * into a stored session or a failure. Every asynchronous callback here is wrapped by the lifetime
 * guard, which the destructor releases. failed shows the error dialog, refocuses the user name,
 * optionally empties both fields and clears busy before reporting false.
 */
#include "home/presentation/logic/login_screen_controller.h"

#include "core/util/http/json_document.h"
#include "core/util/http/loggable_error.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"
#include "platform/unwritable_storage_error.h"
#include "platform/url_opener.h"

namespace tavrinex {
namespace {

// Shown for thrown errors and when the session cannot be stored.
const QString somethingWentWrong = QStringLiteral("Something went wrong, Try again");

}  // namespace

LoginScreenController::LoginScreenController(ScreenContext& context, HomeRepositoryBase& repository,
                                             LoginScreenRoutes routes, SiteSettings site)
    : context_(context),
      loginUserUsecase_(repository),
      createSessionUsecase_(repository),
      routes_(std::move(routes)),
      site_(std::move(site)),
      validator_(context),
      speech_(*context.services.speech, *context.services.scheduler)
{
    speech_.initialize();
}

// Releases the guard that all of this controller's pending callbacks are wrapped in.
LoginScreenController::~LoginScreenController() { guard_.release(); }

void LoginScreenController::onLoginPressed(std::function<void(bool)> done)
{
    const QString userName = userNameController.value().trimmed();
    const QString password = passwordController.value().trimmed();
    validator_.validateLoginData(userName, password, guard_.wrap([this, userName, password, done](FormFields failing) {
        // A failing user name puts the focus on its field, a failing PIN on the password field;
        // any other result goes on.
        if (failing == FormFields::userName || failing == FormFields::uniquePin) {
            requestFocus(failing == FormFields::userName ? LoginField::userName : LoginField::password);
            done(false);
            return;
        }
        // Checked after validation, so a second press while a login runs is dropped without a
        // dialog.
        if (loginUserState.value().busy) {
            logDeveloper(QStringLiteral("Login screen controller user already busy in logging in user"));
            done(false);
            return;
        }
        loginWith(userName, password, done);
    }));
}

void LoginScreenController::loginWith(const QString& userName, const QString& password, std::function<void(bool)> done)
{
    try {
        // Busy is set before the call, so a press arriving meanwhile is refused.
        loginUserState.set({.started = true, .busy = true, .loggedIn = false});
        loginUserUsecase_.call(password, userName, guard_.wrap([this, done](const Outcome<APIResponse>& outcome) {
            loginAnswered(outcome, done);
        }));
    } catch (...) {
        // When the storage failure is handed over, the method returns without calling done.
        if (handOnStorageFailure(std::current_exception(), *context_.services.scheduler))
            return;
        logDeveloper(QStringLiteral("Exception occur in login of user ") + loggableError(std::current_exception()));
        failed(somethingWentWrong, true, done);
    }
}

void LoginScreenController::loginAnswered(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done)
{
    try {
        const APIResponse& response = outcome.value();
        // A server refusal shows its message (empty when it has none) and empties both fields.
        if (const APIFailedResponse* failure = response.failure()) {
            failed(failure->errorMessage.value_or(QString()), true, done);
            return;
        }
        const auto* answer = response.success()->as<JsonValue>();
        if (answer == nullptr)
            throw AppError(QStringLiteral("The login answer is not a document"));
        // The session could not be stored: the generic message is shown, but the typed fields
        // stay.
        if (!createSessionUsecase_.call(*answer)) {
            failed(somethingWentWrong, false, done);
            return;
        }
        loginUserState.set({.started = false, .busy = false, .loggedIn = true});
        done(true);
    } catch (...) {
        if (handOnStorageFailure(std::current_exception(), *context_.services.scheduler))
            return;
        // Only the error's kind, status and message: the answer holds the token and the PIN.
        logDeveloper(QStringLiteral("Exception occur in login of user ") + loggableError(std::current_exception()));
        failed(somethingWentWrong, true, done);
    }
}

void LoginScreenController::failed(const QString& message, bool emptyFields, const std::function<void(bool)>& done)
{
    validator_.showDialogBox(false, message, false);
    requestFocus(LoginField::userName);
    if (emptyFields) {
        userNameController.set(QString());
        passwordController.set(QString());
    }
    // started stays true but busy is cleared, so the next press can try again.
    loginUserState.set({.started = true, .busy = false, .loggedIn = false});
    done(false);
}

void LoginScreenController::login()
{
    // Only a successful login navigates; on false nothing more is done here.
    onLoginPressed(guard_.wrap([this](bool loggedIn) {
        if (loggedIn)
            context_.navigator.pushAsOnlyRoute(routes_.lessonList());
    }));
}

void LoginScreenController::clear()
{
    passwordController.set(QString());
    userNameController.set(QString());
}

void LoginScreenController::togglePasswordVisibility()
{
    isPasswordVisible.set(!isPasswordVisible.value());
    speech_.announceVisibility(isPasswordVisible.value());
}

void LoginScreenController::openSignUp() { context_.navigator.push(routes_.signUp()); }

void LoginScreenController::openForgotPassword() { context_.navigator.push(routes_.forgotPin()); }

void LoginScreenController::openInstituteRegistration()
{
    const QString address = site_.pageAddress(QStringLiteral("/institutes/new"));
    try {
        context_.services.urlOpener->openUrl(address);
    } catch (const std::exception&) {
        logDeveloper(QStringLiteral("Could not launch ") + address);
    }
}

QString LoginScreenController::contactText() const
{
    return QStringLiteral("Please contact us on ") + site_.supportTelephone +
           QStringLiteral(" for any queries regarding Tavrin Typing Tutor made by Kestrafield.");
}

}  // namespace tavrinex
