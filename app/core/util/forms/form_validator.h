#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/forms/field_rules.h"
#include "platform/lifetime_guard.h"

#include <QString>

#include <functional>

namespace tavrinex {

struct ScreenContext;

// The checks of the account forms and the support request, and the alert every account screen
// reports through. A failing field shows its alert ("Alert", one "Okay"); a form check runs its
// fields in order and stops at the first failure, so it shows at most one alert.
//
// Answers run at most once, on the UI thread, and never after this object is gone: its owner
// keeps it as long as its screen. A check whose alert is removed by other code (its screen went
// away) ends without answering.
class FormValidator {
public:
    explicit FormValidator(ScreenContext& context);

    // The first failing field, FormFields::none when every field passed.
    using Check = std::function<void(FormFields)>;
    using Answer = std::function<void(bool passed)>;

    // "Success" or "Alert" with the message and one "Okay"; a click outside does not close it.
    // After "Okay" (and, with navigateToLoginPage, once the login screen is the only route)
    // completion gets true; it gets false when other code removed the alert.
    void showDialogBox(bool isSuccess, const QString& message, bool navigateToLoginPage,
                       std::function<void(bool closed)> completion = {});

    void validateLoginData(const QString& userName, const QString& password, Check completion);
    void validateSignUpScreen1Data(const QString& userType, const QString& name, const QString& email,
                                   const QString& gender, Check completion);
    // The birth date is not asked of an institute.
    void validateSignUpScreen2Data(const QString& userName, const QString& password, const QString& confirmation,
                                   const QString& userType, const QString& date, const QString& month,
                                   const QString& year, const QString& state, Check completion);
    void validateEditProfileScreenData(const QString& name, const QString& mobile, const QString& date,
                                       const QString& month, const QString& year, const QString& gender,
                                       const QString& state, Check completion);
    void validateForgotPinScreenData(const QString& userName, Check completion);
    void validateChangePasswordData(const QString& password, const QString& confirmation, Check completion);
    // The lesson is asked for only when the reason is "Lesson related issue".
    void validateContactDovrelData(const QString& reason, const QString& lesson, const QString& details,
                                   Check completion);

    // Each field's check of the text exactly as given. The drop-downs (gender, date, month, year,
    // state) answer at once; the others once their alert is closed with "Okay".
    void uniqueNameValidator(const QString& userName, Answer answer);
    void uniquePinValidator(const QString& password, Answer answer);
    void confirmPinValidator(const QString& confirmation, const QString& password, Answer answer);
    void nameValidator(const QString& name, Answer answer);
    void mobileNumberValidator(const QString& mobile, Answer answer);
    void emailValidator(const QString& email, Answer answer);
    void genderValidator(const QString& gender, Answer answer);
    void dateValidator(const QString& date, Answer answer);
    void monthValidator(const QString& month, Answer answer);
    void yearValidator(const QString& year, Answer answer);
    void stateValidator(const QString& state, Answer answer);
    void reasonTypeValidator(const QString& reason, Answer answer);
    void lessonTypeValidator(const QString& lesson, Answer answer);
    void reasonDetailsValidator(const QString& details, Answer answer);

private:
    // Shows the failure's alert and answers once it is closed with "Okay".
    void answerAfterAlert(const FieldFailure& failure, Answer answer);
    // Shows the failure's alert and answers at once.
    void answerAtOnce(const FieldFailure& failure, const Answer& answer);

    ScreenContext& context_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
