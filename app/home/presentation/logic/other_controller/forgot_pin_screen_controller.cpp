/*
 * Sends a PIN-recovery request for a user name. submit trims the name and validates it, then
 * either requests focus on the failing field or calls sendEmail. sendEmail sends one request at a
 * time, guarded by forgotPasswordState.busy. It shows the server's success or failure message
 * through the validator's dialog.
 */
#include "home/presentation/logic/other_controller/forgot_pin_screen_controller.h"

#include "core/util/http/json_document.h"
#include "core/util/http/loggable_error.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

ForgotPinScreenController::ForgotPinScreenController(ScreenContext& context, HomeRepositoryBase& repository)
    : validator_(context),
      speech_(*context.services.speech, *context.services.scheduler),
      forgotPasswordUsecase_(repository)
{
    speech_.initialize();
}

ForgotPinScreenController::~ForgotPinScreenController() { guard_.release(); }

void ForgotPinScreenController::submit()
{
    // Trimmed as the login trims it.
    const QString userName = userNameController.value().trimmed();
    // The trimmed name is captured, so the value that was checked is the value that is sent.
    validator_.validateForgotPinScreenData(userName, guard_.wrap([this, userName](FormFields failing) {
        if (failing == FormFields::none)
            sendEmail(userName);
        else
            focusRequests_.notify(failing);
    }));
}

void ForgotPinScreenController::sendEmail(const QString& userName)
{
    // A second submit while a request is pending is only logged.
    if (forgotPasswordState.value().busy) {
        logDeveloper(QStringLiteral("Forgot password screen controller user already busy"));
        return;
    }
    forgotPasswordState.set({.busy = true});
    auto answered = guard_.wrap([this](const Outcome<APIResponse>& outcome) {
        try {
            const APIResponse& response = outcome.value();
            if (const APIFailedResponse* failure = response.failure()) {
                // A failure without a message shows an empty one.
                validator_.showDialogBox(false, failure->errorMessage.value_or(QString()), false);
            } else {
                // On success the message is shown only when the payload is a JSON string;
                // otherwise the dialog text is empty.
                const auto* message = response.success()->as<JsonValue>();
                validator_.showDialogBox(
                    true, message && message->is_string() ? QString::fromStdString(message->get<std::string>()) : QString(),
                    true);
            }
        } catch (...) {
            logDeveloper(QStringLiteral("Exception occur in forgot password ") + loggableError(std::current_exception()));
            validator_.showDialogBox(false, QStringLiteral("Something went wrong, Try again"), false);
        }
        // busy is cleared on every path, including exceptions caught above.
        forgotPasswordState.set({.busy = false});
    });
    try {
        // A synchronous throw is sent through the same handler as a failed outcome.
        forgotPasswordUsecase_.call(userName, answered);
    } catch (...) {
        answered(Outcome<APIResponse>::failure(std::current_exception()));
    }
}

}  // namespace tavrinex
