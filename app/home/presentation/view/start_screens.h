#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/splash_screen_controller.h"

namespace tavrinex {

// The lesson list (on the route named "Lesson list screen", opened from the splash; a stand-in
// until the lesson list is part of the application) and the login screen (unnamed, from
// SessionScreens).
StartScreenRoutes startScreenRoutes(ScreenContext& context);

}  // namespace tavrinex
