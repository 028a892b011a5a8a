#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/other_controller/sign_up_screen_controller.h"
#include "home/presentation/view/account_screens/profile_form_page.h"

class QProgressBar;

namespace tavrinex {

// Sign-up step 1: name, mobile (digits only, at most 10), e-mail, gender and "Next".
class SignUpScreen1 final : public ProfileFormPage {
public:
    SignUpScreen1(ScreenContext& context, SignUpScreenRoutes routes);
    SignUpScreenController& controller() { return controller_; }

private:
    HomeRepository repository_;
    SignUpScreenController controller_;
};

// Sign-up step 2 for the record step 1 filled: user name with its availability check and
// suggestions, password and confirmation, date of birth, state and "Sign Up".
class SignUpScreen2 final : public ProfileFormPage {
public:
    SignUpScreen2(ScreenContext& context, UserDetailsEntity userDetails);
    SignUpScreenController& controller() { return controller_; }

private:
    void showSuggestions(const QString& suggestions);

    UserDetailsEntity userDetails_;
    HomeRepository repository_;
    SignUpScreenController controller_;
    QWidget* suggestions_ = nullptr;
    QProgressBar* progress_ = nullptr;
};

}  // namespace tavrinex
