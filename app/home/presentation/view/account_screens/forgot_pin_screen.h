#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/other_controller/forgot_pin_screen_controller.h"
#include "home/presentation/view/account_screens/account_form_page.h"

namespace tavrinex {

// PIN recovery: the user name or e-mail, "Submit" and "Close".
class ForgotPinScreen final : public AccountFormPage {
public:
    explicit ForgotPinScreen(ScreenContext& context);
    ForgotPinScreenController& controller() { return controller_; }

private:
    HomeRepository repository_;
    ForgotPinScreenController controller_;
};

}  // namespace tavrinex
