/*
 * Builds each account screen as a page route whose factory captures the ScreenContext by
 * reference, so the context must outlive every route made here. Sign-up step 1 gets a way to make
 * step 2's route from the details it collected; the profile editor gets routes back to login and
 * on to the change-password screen.
 */
#include "home/presentation/view/account_screens/account_screen_routes.h"

#include "core/util/routing/navigation_service.h"
#include "home/presentation/view/account_screens/change_password_screen.h"
#include "home/presentation/view/account_screens/edit_profile_screen.h"
#include "home/presentation/view/account_screens/forgot_pin_screen.h"
#include "home/presentation/view/account_screens/sign_up_screens.h"

namespace tavrinex {

Route signUpScreen1Route(ScreenContext& context)
{
    return Route::page(QString(), [&context] {
        return std::make_unique<SignUpScreen1>(
            context, SignUpScreenRoutes{[&context](const UserDetailsEntity& details) { return signUpScreen2Route(context, details); }});
    });
}

Route signUpScreen2Route(ScreenContext& context, const UserDetailsEntity& userDetails)
{
    // userDetails is copied into the factory, so step 2 gets the details as they were when the
    // route was made.
    return Route::page(QString(), [&context, userDetails] { return std::make_unique<SignUpScreen2>(context, userDetails); });
}

Route forgotPinScreenRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] { return std::make_unique<ForgotPinScreen>(context); });
}

Route editProfileScreenRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] {
        return std::make_unique<EditProfileScreen>(
            context, EditProfileRoutes{[] { return SessionScreens::loginScreen(false); },
                                       [&context] { return changePasswordScreenRoute(context); }});
    });
}

Route changePasswordScreenRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] { return std::make_unique<ChangePasswordScreen>(context); });
}

}  // namespace tavrinex
