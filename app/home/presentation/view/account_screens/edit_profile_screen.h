#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/other_controller/edit_profile_screen_controller.h"
#include "home/presentation/view/account_screens/profile_form_page.h"

class QPushButton;

namespace tavrinex {

// The stored learner's profile: user type and e-mail read-only; name, mobile, date of birth,
// gender and state to correct; "UPDATE", and "Change Password" for individual learners.
class EditProfileScreen final : public ProfileFormPage {
public:
    EditProfileScreen(ScreenContext& context, EditProfileRoutes routes);
    EditProfileScreenController& controller() { return controller_; }

private:
    HomeRepository repository_;
    EditProfileScreenController controller_;
    QPushButton* update_ = nullptr;
};

}  // namespace tavrinex
