/*
 * Declares the change-password page, which holds its own repository and the controller built on
 * it, declared in that order so the repository exists before the controller.
 */
#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/other_controller/change_password_controller.h"
#include "home/presentation/view/account_screens/account_form_page.h"

class QProgressBar;

namespace tavrinex {

// The new password, typed twice, and "Change Password".
class ChangePasswordScreen final : public AccountFormPage {
public:
    explicit ChangePasswordScreen(ScreenContext& context);
    ChangePasswordController& controller() { return controller_; }

private:
    HomeRepository repository_;
    ChangePasswordController controller_;
    QProgressBar* progress_ = nullptr;
};

}  // namespace tavrinex
