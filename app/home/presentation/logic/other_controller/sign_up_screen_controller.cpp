/*
 * Runs both sign-up steps. Step 1's fields are validated in next, which pushes step 2 with the
 * partly filled record from saveUserSignUpData1. Step 2's signUp validates again, completes the
 * record, registers it, plays a tune, and later releases the audio player. While the user name is
 * typed, userNameChanged debounces a server check whose suggestions go to userNameCheckState.
 * Callbacks are wrapped by guard_, and signupUserState and userNameCheckState keep each request
 * from being sent twice at once.
 */
#include "home/presentation/logic/other_controller/sign_up_screen_controller.h"

#include "core/util/common_functions/common_function_util.h"
#include "core/util/http/json_document.h"
#include "core/util/http/loggable_error.h"
#include "core/util/session/constant.h"
#include "home/presentation/logic/other_controller/birth_date_parts.h"
#include "platform/audio_player.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

const QString somethingWentWrong = QStringLiteral("Something went wrong, Try again");
const QString creatingUserBusy = QStringLiteral("create user already busy in creating user on server");
const QString creatingUserFailed = QStringLiteral("Exception occur in creating user on server ");

// The server's suggestions in its order; anything but a list of names is none.
QStringList suggestionsOf(const APIResponse& response)
{
    // An empty result covers a failed response, a non-list payload and a missing payload.
    QStringList names;
    const ApiSuccessResponse* success = response.success();
    const auto* list = success ? success->as<JsonValue>() : nullptr;
    if (list == nullptr || !list->is_array())
        return names;
    for (const JsonValue& name : *list) {
        // Non-string entries are skipped. For example, ["ann", 3, "ann1"] gives "ann" and "ann1".
        if (name.is_string())
            names << QString::fromStdString(name.get<std::string>());
    }
    return names;
}

}  // namespace

SignUpScreenController::SignUpScreenController(ScreenContext& context, HomeRepositoryBase& repository,
                                               SignUpScreenRoutes routes)
    : context_(context),
      signupUserUsecase_(repository),
      userNameCheckUsecase_(repository),
      routes_(std::move(routes)),
      validator_(context),
      speech_(*context.services.speech, *context.services.scheduler),
      signUpPlayer_(context.services.audioPlayers->createPlayer())
{
    speech_.initialize();
}

SignUpScreenController::~SignUpScreenController()
{
    // The guard is released before the player is disposed. disposeSignUpPlayer does nothing if the
    // player was already released.
    guard_.release();
    disposeSignUpPlayer();
}

UserDetailsEntity SignUpScreenController::saveUserSignUpData1() const
{
    // Step 1 always builds an "Individual" record. Password, state and date of birth are added by
    // saveUserSignUpData2.
    return {.userType = QStringLiteral("Individual"),
            .name = nameController.value(),
            .mobile = mobileController.value(),
            .email = emailController.value(),
            .gender = selectedGender.value()};
}

UserDetailsEntity SignUpScreenController::saveUserSignUpData2(UserDetailsEntity details) const
{
    // Trimmed as the login trims it, so the account can be logged into.
    details.password = passwordController.value().trimmed();
    // The three date parts are joined by birthDateText, the same helper the edit-profile screen
    // uses.
    details.state = selectedState.value();
    details.dob = birthDateText(selectedDate.value(), selectedMonth.value(), selectedYear.value());
    return details;
}

void SignUpScreenController::validateSignUpScreen1Data(std::function<void(bool)> done)
{
    // Values are trimmed before checking, so a name made only of spaces is checked as empty.
    validator_.validateSignUpScreen1Data(
        QStringLiteral("Individual"), nameController.value().trimmed(), emailController.value().trimmed(),
        selectedGender.value().trimmed(), guard_.wrap([this, done = std::move(done)](FormFields failing) {
            if (failing != FormFields::none)
                requestFocus(failing);
            // done is always called, with true only when no field failed.
            done(failing == FormFields::none);
        }));
}

void SignUpScreenController::validateSignUpScreen2Data(const UserDetailsEntity& details, std::function<void(bool)> done)
{
    validator_.validateSignUpScreen2Data(
        userNameController.value().trimmed(), passwordController.value().trimmed(),
        confirmPasswordController.value().trimmed(), details.userType, selectedDate.value().trimmed(),
        selectedMonth.value().trimmed(), selectedYear.value().trimmed(), selectedState.value().trimmed(),
        guard_.wrap([this, done = std::move(done)](FormFields failing) {
            if (failing != FormFields::none)
                requestFocus(failing);
            done(failing == FormFields::none);
        }));
}

void SignUpScreenController::next()
{
    validateSignUpScreen1Data([this](bool passed) {
        // Step 2 receives the step 1 record built at the moment the check passed.
        if (passed)
            context_.navigator.push(routes_.stepTwo(saveUserSignUpData1()));
    });
}

void SignUpScreenController::signUp(const UserDetailsEntity& details)
{
    validateSignUpScreen2Data(details, [this, details](bool passed) {
        if (!passed)
            return;
        // saveUserSignUpData2 adds step 2's fields to a copy of the record from step 1.
        signupUser(saveUserSignUpData2(details), guard_.wrap([this](bool registered) {
            if (!registered)
                return;
            validator_.showDialogBox(true, QStringLiteral("User Registered Successfully"), true);
            // The player is released after playerReleaseDelay (2000 ms), after the tune has
            // started.
            context_.services.scheduler->runAfter(playerReleaseDelay, guard_.wrap([this] { disposeSignUpPlayer(); }));
        }));
    });
}

void SignUpScreenController::signupUser(const UserDetailsEntity& details, std::function<void(bool)> done)
{
    // A registration already in flight answers false without showing a dialog.
    if (signupUserState.value().loading) {
        logDeveloper(creatingUserBusy);
        done(false);
        return;
    }
    signupUserState.set({.started = true, .loading = true});
    try {
        // The user name is passed separately and trimmed, like the other step 2 fields.
        signupUserUsecase_.call(details, userNameController.value().trimmed(),
                                guard_.wrap([this, done](const Outcome<APIResponse>& outcome) {
                                    registrationAnswered(outcome, done);
                                }));
    } catch (...) {
        // A synchronous throw ends in registrationFailed, so loading is cleared and the error
        // dialog shows.
        logDeveloper(creatingUserFailed + loggableError(std::current_exception()));
        registrationFailed(somethingWentWrong, done);
    }
}

void SignUpScreenController::registrationAnswered(const Outcome<APIResponse>& outcome, const std::function<void(bool)>& done)
{
    try {
        // A failure response shows its message, or an empty one when it has none.
        if (const APIFailedResponse* failure = outcome.value().failure()) {
            registrationFailed(failure->errorMessage.value_or(QString()), done);
            return;
        }
    } catch (...) {
        logDeveloper(creatingUserFailed + loggableError(std::current_exception()));
        registrationFailed(somethingWentWrong, done);
        return;
    }
    // The state is reset and success is reported only after the tune finishes or cannot play.
    playSignUpTune(guard_.wrap([this, done] {
        signupUserState.set({});
        done(true);
    }));
}

void SignUpScreenController::registrationFailed(const QString& message, const std::function<void(bool)>& done)
{
    // started stays true with loading false, so a new attempt is allowed.
    signupUserState.set({.started = true, .loading = false});
    validator_.showDialogBox(false, message, false);
    done(false);
}

void SignUpScreenController::playSignUpTune(std::function<void()> done)
{
    // With no current course language, or once the player is released, the tune is skipped and
    // done runs at once.
    if (!CommonFunctionUtil::shared().getCurrentCourseLanguage() || playerReleased_) {
        done();
        return;
    }
    try {
        signUpPlayer_->stop();
        const QByteArray tune =
            CommonFunctionUtil::shared().getFileFromPath(Constants::getSideAudioFilePath(), Constants::userSignUpSoundFile);
        signUpPlayer_->play(tune, [done](const std::optional<AppError>& error) {
            // A playback error is only logged. done still runs, so registration is reported either
            // way.
            if (error)
                logDeveloper(QStringLiteral("Exception occur in playing sign up start tune ") + error->message());
            done();
        });
    } catch (...) {
        logDeveloper(QStringLiteral("Exception occur in playing sign up start tune ") + loggableError(std::current_exception()));
        done();
    }
}

void SignUpScreenController::disposeSignUpPlayer()
{
    // A guard flag makes repeated calls harmless; the player is stopped and released once.
    if (playerReleased_)
        return;
    playerReleased_ = true;
    signUpPlayer_->stop();
    signUpPlayer_->release();
}

void SignUpScreenController::userNameChanged(const UserDetailsEntity& details)
{
    // An empty name schedules nothing, but a check scheduled earlier is not cancelled.
    if (userNameController.value().isEmpty())
        return;
    // Each change cancels the pending check. Typing "a", "ab", "abc" less than 500 ms apart gives
    // a single check, which reads the field when it runs.
    userNameCheckTimer_.cancel();
    userNameCheckTimer_ = context_.services.scheduler->runAfter(userNameCheckPause,
                                                                guard_.wrap([this, details] { checkUserName(details); }));
}

void SignUpScreenController::checkUserName(const UserDetailsEntity& details)
{
    // A check already running makes this one return with only a log entry.
    if (userNameCheckState.value().checking) {
        logDeveloper(creatingUserBusy);
        return;
    }
    userNameCheckState.set({.checking = true});
    auto answered = guard_.wrap([this](const Outcome<APIResponse>& outcome) {
        QStringList names;
        try {
            names = suggestionsOf(outcome.value());
        } catch (...) {
            logDeveloper(creatingUserFailed + loggableError(std::current_exception()));
        }
        // Suggestions are joined one per line; a failure leaves the text empty.
        userNameCheckState.set({.checking = false, .suggestions = names.join('\n')});
    });
    try {
        // A synchronous throw goes through the same handler, so checking is cleared.
        userNameCheckUsecase_.call(details, userNameController.value().trimmed(), answered);
    } catch (...) {
        answered(Outcome<APIResponse>::failure(std::current_exception()));
    }
}

}  // namespace tavrinex
