/*
 * Validates account forms and the support request one field at a time. It reports failures through
 * a modal alert pushed on the screen's navigator. Each form builds a list of steps, each pairing a
 * bound field validator with the FormFields value that names it. runSteps chains the steps through
 * their callbacks, so a step whose alert is still open holds the chain until "Okay". Every alert
 * callback goes through guard_, so nothing answers after this object is destroyed.
 */
#include "core/util/forms/form_validator.h"

#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/screen_context.h"
#include "core/util/session/constant.h"

#include <memory>
#include <utility>
#include <vector>

namespace tavrinex {
namespace {

// One field of a form check: its validator, bound to its text, and the value that names it.
struct FieldStep {
    // Already bound to this object and the field's text, so only the answer callback remains to be
    // supplied.
    std::function<void(FormValidator::Answer)> validate;
    FormFields field;
};

// Runs the steps in order, each once the one before has passed; answers with the first failing
// field, or none.
void runSteps(std::shared_ptr<const std::vector<FieldStep>> steps, std::size_t index, FormValidator::Check completion)
{
    // Reached once every step has passed; an empty list answers FormFields::none at once.
    if (index == steps->size()) {
        completion(FormFields::none);
        return;
    }
    (*steps)[index].validate([steps, index, completion](bool passed) {
        // The next step starts inside the answer, which may come long after this call returns.
        // Each callback therefore holds its own copy of the shared pointer, keeping the steps
        // alive.
        if (passed)
            runSteps(steps, index + 1, completion);
        else
            completion((*steps)[index].field);
    });
}

void runSteps(std::vector<FieldStep> steps, FormValidator::Check completion)
{
    // Shared ownership lets the step list outlive the form call that built it.
    runSteps(std::make_shared<const std::vector<FieldStep>>(std::move(steps)), 0, std::move(completion));
}

}  // namespace

FormValidator::FormValidator(ScreenContext& context) : context_(context) {}

void FormValidator::showDialogBox(bool isSuccess, const QString& message, bool navigateToLoginPage,
                                  std::function<void(bool closed)> completion)
{
    Navigator& navigator = context_.navigator;
    // Wrapped so a closed alert does not reach a destroyed validator; an empty completion is
    // accepted and simply skipped.
    auto answer = guard_.wrap([completion = std::move(completion)](bool closed) {
        if (completion)
            completion(closed);
    });
    // The way to the login screen belongs to the alert, whoever asked for it.
    navigator.pushForResult(ShowAlertDialog::okayRoute(navigator, message, isSuccess),
                            [&navigator, navigateToLoginPage, answer](const QVariant& result) mutable {
                                // Any result that does not convert to true, such as an alert
                                // removed by other code, counts as not closed with "Okay".
                                const bool closedWithOkay = result.toBool();
                                // Pushed before answering, so the completion already sees the
                                // login screen as the only route.
                                if (closedWithOkay && navigateToLoginPage)
                                    navigator.pushAsOnlyRoute(SessionScreens::loginScreen(false));
                                answer(closedWithOkay);
                            });
}

void FormValidator::answerAfterAlert(const FieldFailure& failure, Answer answer)
{
    // A passing field answers true at once, with no alert.
    if (!failure) {
        answer(true);
        return;
    }
    // An alert removed by other code took its form with it: no answer then.
    showDialogBox(false, *failure, false, [answer = std::move(answer)](bool closed) {
        // When the alert is removed without "Okay", the answer never runs, so a running form check
        // ends without calling its completion.
        if (closed)
            answer(false);
    });
}

void FormValidator::answerAtOnce(const FieldFailure& failure, const Answer& answer)
{
    // No completion is given, so the alert's result is ignored.
    if (failure)
        showDialogBox(false, *failure, false);
    // Answers while the alert may still be open. In a form check, a failing drop-down reports its
    // field right away, and a passing one moves straight on.
    answer(!failure);
}

void FormValidator::uniqueNameValidator(const QString& userName, Answer answer)
{
    // Only emptiness is checked; the name's uniqueness is not looked up here.
    answerAfterAlert(field_rules::userName(userName), std::move(answer));
}

void FormValidator::uniquePinValidator(const QString& password, Answer answer)
{
    answerAfterAlert(field_rules::password(password), std::move(answer));
}

void FormValidator::confirmPinValidator(const QString& confirmation, const QString& password, Answer answer)
{
    answerAfterAlert(field_rules::confirmation(confirmation, password), std::move(answer));
}

void FormValidator::nameValidator(const QString& name, Answer answer)
{
    answerAfterAlert(field_rules::name(name), std::move(answer));
}

void FormValidator::mobileNumberValidator(const QString& mobile, Answer answer)
{
    answerAfterAlert(field_rules::mobileNumber(mobile), std::move(answer));
}

void FormValidator::emailValidator(const QString& email, Answer answer)
{
    answerAfterAlert(field_rules::email(email), std::move(answer));
}

void FormValidator::genderValidator(const QString& gender, Answer answer)
{
    // Gender, date, month, year and state fail on an empty value or their placeholder ("Select",
    // "Date", "Month" or "Year").
    answerAtOnce(field_rules::gender(gender), answer);
}

void FormValidator::dateValidator(const QString& date, Answer answer)
{
    answerAtOnce(field_rules::birthDate(date), answer);
}

void FormValidator::monthValidator(const QString& month, Answer answer)
{
    answerAtOnce(field_rules::birthMonth(month), answer);
}

void FormValidator::yearValidator(const QString& year, Answer answer)
{
    answerAtOnce(field_rules::birthYear(year), answer);
}

void FormValidator::stateValidator(const QString& state, Answer answer)
{
    answerAtOnce(field_rules::state(state), answer);
}

void FormValidator::reasonTypeValidator(const QString& reason, Answer answer)
{
    // Unlike the birth-date and state drop-downs, the reason waits for "Okay" before answering
    // false.
    answerAfterAlert(field_rules::reasonType(reason), std::move(answer));
}

void FormValidator::lessonTypeValidator(const QString& lesson, Answer answer)
{
    answerAfterAlert(field_rules::lesson(lesson), std::move(answer));
}

void FormValidator::reasonDetailsValidator(const QString& details, Answer answer)
{
    answerAfterAlert(field_rules::reasonDetails(details), std::move(answer));
}

void FormValidator::validateLoginData(const QString& userName, const QString& password, Check completion)
{
    // An empty user name shows "User name should not be empty", and after "Okay" completion gets
    // FormFields::userName. The password is then never checked.
    runSteps({{std::bind_front(&FormValidator::uniqueNameValidator, this, userName), FormFields::userName},
              {std::bind_front(&FormValidator::uniquePinValidator, this, password), FormFields::uniquePin}},
             std::move(completion));
}

void FormValidator::validateSignUpScreen1Data(const QString& userType, const QString& name, const QString& email,
                                              const QString& gender, Check completion)
{
    // Every user type is accepted; the step keeps the form's order.
    Q_UNUSED(userType);
    runSteps({{std::bind_front(&FormValidator::nameValidator, this, name), FormFields::name},
              {std::bind_front(&FormValidator::emailValidator, this, email), FormFields::email},
              {std::bind_front(&FormValidator::genderValidator, this, gender), FormFields::userGender}},
             std::move(completion));
}

void FormValidator::validateSignUpScreen2Data(const QString& userName, const QString& password,
                                              const QString& confirmation, const QString& userType,
                                              const QString& date, const QString& month, const QString& year,
                                              const QString& state, Check completion)
{
    std::vector<FieldStep> steps{
        {std::bind_front(&FormValidator::uniqueNameValidator, this, userName), FormFields::userName},
        {std::bind_front(&FormValidator::uniquePinValidator, this, password), FormFields::uniquePin},
        {std::bind_front(&FormValidator::confirmPinValidator, this, confirmation, password), FormFields::confirmPin}};
    // The type is trimmed and lower-cased first. "Institute " gives four steps (user name,
    // password, confirmation, state); any other type adds date, month and year, for seven.
    if (userType.trimmed().toLower() != QStringLiteral("institute")) {
        steps.push_back({std::bind_front(&FormValidator::dateValidator, this, date), FormFields::date});
        steps.push_back({std::bind_front(&FormValidator::monthValidator, this, month), FormFields::month});
        steps.push_back({std::bind_front(&FormValidator::yearValidator, this, year), FormFields::year});
    }
    // State is always the last step, with or without the birth date.
    steps.push_back({std::bind_front(&FormValidator::stateValidator, this, state), FormFields::state});
    runSteps(std::move(steps), std::move(completion));
}

void FormValidator::validateEditProfileScreenData(const QString& name, const QString& mobile, const QString& date,
                                                  const QString& month, const QString& year, const QString& gender,
                                                  const QString& state, Check completion)
{
    // Seven steps in screen order. Because the drop-downs answer at once, a failing date reports
    // FormFields::date while its alert is still showing.
    runSteps({{std::bind_front(&FormValidator::nameValidator, this, name), FormFields::name},
              {std::bind_front(&FormValidator::mobileNumberValidator, this, mobile), FormFields::mobile},
              {std::bind_front(&FormValidator::dateValidator, this, date), FormFields::date},
              {std::bind_front(&FormValidator::monthValidator, this, month), FormFields::month},
              {std::bind_front(&FormValidator::yearValidator, this, year), FormFields::year},
              {std::bind_front(&FormValidator::genderValidator, this, gender), FormFields::userGender},
              {std::bind_front(&FormValidator::stateValidator, this, state), FormFields::state}},
             std::move(completion));
}

void FormValidator::validateForgotPinScreenData(const QString& userName, Check completion)
{
    // A single step, so completion gets either userName or none.
    runSteps({{std::bind_front(&FormValidator::uniqueNameValidator, this, userName), FormFields::userName}},
             std::move(completion));
}

void FormValidator::validateChangePasswordData(const QString& password, const QString& confirmation,
                                               Check completion)
{
    // The confirmation is compared with this same password text, letter case included.
    runSteps({{std::bind_front(&FormValidator::uniquePinValidator, this, password), FormFields::uniquePin},
              {std::bind_front(&FormValidator::confirmPinValidator, this, confirmation, password),
               FormFields::confirmPin}},
             std::move(completion));
}

void FormValidator::validateContactDovrelData(const QString& reason, const QString& lesson, const QString& details,
                                              Check completion)
{
    std::vector<FieldStep> steps{
        {std::bind_front(&FormValidator::reasonTypeValidator, this, reason), FormFields::reasonType}};
    // Only the third complaint reason adds the lesson step, between the reason and the details.
    if (reason == Constants().complaintReasons.at(2))
        steps.push_back({std::bind_front(&FormValidator::lessonTypeValidator, this, lesson), FormFields::lessonType});
    steps.push_back(
        {std::bind_front(&FormValidator::reasonDetailsValidator, this, details), FormFields::reasonDetailsText});
    // The details step always runs last, whichever reason is chosen.
    runSteps(std::move(steps), std::move(completion));
}

}  // namespace tavrinex
