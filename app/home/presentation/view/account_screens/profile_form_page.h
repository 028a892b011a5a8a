#pragma once

#include "home/presentation/view/account_screens/account_form_page.h"

namespace tavrinex {

// The account forms that hold the learner's profile (the sign-up steps and the profile edit):
// its fields as every one of them shows them, each named for the checks that send the focus back.
class ProfileFormPage : public AccountFormPage {
protected:
    using AccountFormPage::AccountFormPage;

    // "Mobile": digits only, at most 10.
    void addMobileField(Observable<QString>& mobile, FormFieldSpeech& speech);
    // The "*Date of birth with star" heading, a stop of the focus, over the date, month and year.
    void addDateOfBirth(Observable<QString>& date, Observable<QString>& month, Observable<QString>& year);
    void addGender(Observable<QString>& gender);
    void addState(Observable<QString>& state);
};

}  // namespace tavrinex
