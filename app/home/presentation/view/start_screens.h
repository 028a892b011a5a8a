#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/login_screen_controller.h"
#include "home/presentation/logic/splash_screen_controller.h"

namespace tavrinex {

// The lesson list on the route named "Lesson list screen"; a stand-in until the lesson list is
// part of the application.
Route lessonListRoute(ScreenContext& context);

// Where the splash leads: the lesson list, or the login screen (unnamed, from SessionScreens).
StartScreenRoutes startScreenRoutes(ScreenContext& context);

// Where the login screen leads: the lesson list, and the first sign-up step and PIN recovery
// (stand-ins until those screens are part of the application).
LoginScreenRoutes loginScreenRoutes(ScreenContext& context);

}  // namespace tavrinex
