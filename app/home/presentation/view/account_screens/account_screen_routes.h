#pragma once

#include "core/util/routing/screen_context.h"
#include "home/domain/entity/user_details_entity.h"

namespace tavrinex {

// The account screens as routes over the application's screens.
Route signUpScreen1Route(ScreenContext& context);
Route signUpScreen2Route(ScreenContext& context, const UserDetailsEntity& userDetails);
Route forgotPinScreenRoute(ScreenContext& context);
Route editProfileScreenRoute(ScreenContext& context);
Route changePasswordScreenRoute(ScreenContext& context);

}  // namespace tavrinex
