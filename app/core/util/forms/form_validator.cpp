#include "core/util/forms/form_validator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavrinex {

FormValidator::FormValidator(ScreenContext& context) : context_(context) {}

void FormValidator::showDialogBox(bool isSuccess, const QString& message, bool navigateToLoginPage, std::function<void(bool closed)> completion) {}

void FormValidator::validateLoginData(const QString& userName, const QString& password, Check completion) {}

void FormValidator::validateSignUpScreen1Data(const QString& userType, const QString& name, const QString& email, const QString& gender, Check completion) {}

void FormValidator::validateSignUpScreen2Data(const QString& userName, const QString& password, const QString& confirmation, const QString& userType, const QString& date, const QString& month, const QString& year, const QString& state, Check completion) {}

void FormValidator::validateEditProfileScreenData(const QString& name, const QString& mobile, const QString& date, const QString& month, const QString& year, const QString& gender, const QString& state, Check completion) {}

void FormValidator::validateForgotPinScreenData(const QString& userName, Check completion) {}

void FormValidator::validateChangePasswordData(const QString& password, const QString& confirmation, Check completion) {}

void FormValidator::validateContactDovrelData(const QString& reason, const QString& lesson, const QString& details, Check completion) {}

void FormValidator::uniqueNameValidator(const QString& userName, Answer answer) {}

void FormValidator::uniquePinValidator(const QString& password, Answer answer) {}

void FormValidator::confirmPinValidator(const QString& confirmation, const QString& password, Answer answer) {}

void FormValidator::nameValidator(const QString& name, Answer answer) {}

void FormValidator::mobileNumberValidator(const QString& mobile, Answer answer) {}

void FormValidator::emailValidator(const QString& email, Answer answer) {}

void FormValidator::genderValidator(const QString& gender, Answer answer) {}

void FormValidator::dateValidator(const QString& date, Answer answer) {}

void FormValidator::monthValidator(const QString& month, Answer answer) {}

void FormValidator::yearValidator(const QString& year, Answer answer) {}

void FormValidator::stateValidator(const QString& state, Answer answer) {}

void FormValidator::reasonTypeValidator(const QString& reason, Answer answer) {}

void FormValidator::lessonTypeValidator(const QString& lesson, Answer answer) {}

void FormValidator::reasonDetailsValidator(const QString& details, Answer answer) {}

}  // namespace tavrinex
