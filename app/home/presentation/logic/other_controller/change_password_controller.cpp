/*
 * Runs the change-password form. changePassword trims both fields and has the validator check
 * them, then either focuses the failing field or goes on to the server call.
 * changePasswordOnServer refuses to start while the state is busy. Every outcome, including an
 * exception thrown by the call itself, ends in answered, which clears busy and shows a dialog.
 * Callbacks are wrapped in the lifetime guard that the destructor releases.
 */
#include "home/presentation/logic/other_controller/change_password_controller.h"

#include "core/util/http/json_document.h"
#include "core/util/http/loggable_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

// The reply's "message"; the reply as text when it has none.
QString replyMessage(const APIResponse& response)
{
    // Assumes a success reply; answered calls it only after ruling out a failure.
    const auto* reply = response.success()->as<JsonValue>();
    if (reply == nullptr)
        return {};
    // For example {"message":"Done"} gives "Done"; an object without a string message falls
    // through to its dumped JSON.
    if (reply->is_object()) {
        const auto message = reply->find("message");
        if (message != reply->end() && message->is_string())
            return QString::fromStdString(message->get<std::string>());
    }
    return reply->is_string() ? QString::fromStdString(reply->get<std::string>()) : QString::fromStdString(reply->dump());
}

}  // namespace

ChangePasswordController::ChangePasswordController(ScreenContext& context, HomeRepositoryBase& repository)
    : validator_(context),
      speech_(*context.services.speech, *context.services.scheduler),
      changePasswordUsecase_(repository)
{
    speech_.initialize();
}

ChangePasswordController::~ChangePasswordController() { guard_.release(); }

void ChangePasswordController::changePassword()
{
    const QString password = passwordController.value().trimmed();
    validator_.validateChangePasswordData(
        password, confirmPasswordController.value().trimmed(), guard_.wrap([this, password](FormFields failing) {
            // FormFields::none means every check passed; any other value names the field to focus.
            if (failing == FormFields::none)
                changePasswordOnServer(password);
            else
                focusRequests_.notify(failing);
        }));
}

void ChangePasswordController::changePasswordOnServer(const QString& password)
{
    if (changePasswordState.value().busy) {
        logDeveloper(QStringLiteral("change password screen controller user already busy"));
        return;
    }
    changePasswordState.set({.started = true, .busy = true});
    try {
        changePasswordUsecase_.call(password, guard_.wrap([this](const Outcome<APIResponse>& outcome) { answered(outcome); }));
    } catch (...) {
        // A throw from the call goes through answered as a failed outcome, so busy is cleared the
        // same way.
        answered(Outcome<APIResponse>::failure(std::current_exception()));
    }
}

void ChangePasswordController::answered(const Outcome<APIResponse>& outcome)
{
    try {
        const APIResponse& response = outcome.value();
        // A server refusal shows its own message, empty when it has none.
        if (const APIFailedResponse* failure = response.failure()) {
            changePasswordState.set({.started = true, .busy = false});
            validator_.showDialogBox(false, failure->errorMessage.value_or(QString()), false);
            return;
        }
        // The reply's message is shown first, then the fixed success text.
        validator_.showDialogBox(true, replyMessage(response), true);
        changePasswordState.set({.started = true, .busy = false});
        validator_.showDialogBox(true, QStringLiteral("Password Changed Successfully"), true);
    } catch (...) {
        // Only the error's kind and message: the request held the password.
        logDeveloper(QStringLiteral("Exception occur in changing password ") + loggableError(std::current_exception()));
        changePasswordState.set({.started = true, .busy = false});
        validator_.showDialogBox(false, QStringLiteral("Something went wrong, Try again"), false);
    }
}

void ChangePasswordController::togglePasswordVisibility()
{
    isPasswordVisible.set(!isPasswordVisible.value());
    speech_.announceVisibility(isPasswordVisible.value());
}

void ChangePasswordController::toggleConfirmPasswordVisibility()
{
    isConfirmPasswordVisible.set(!isConfirmPasswordVisible.value());
    speech_.announceVisibility(isConfirmPasswordVisible.value());
}

}  // namespace tavrinex
