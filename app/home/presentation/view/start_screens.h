#pragma once

#include "core/util/routing/lesson_screens.h"
#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"
#include "home/presentation/logic/login_screen_controller.h"
#include "home/presentation/logic/splash_screen_controller.h"

namespace tavrinex {

// The lesson list on the route named "Lesson list screen".
Route lessonListRoute(ScreenContext& context);

// Where the lesson list leads: the notification list, the More Options menu, the login screen,
// the welcome screen, a game's page and the dubious-keys dialog.
LessonListRoutes lessonListRoutes(ScreenContext& context);

// Where the splash leads: the lesson list, or the login screen (unnamed, from SessionScreens).
StartScreenRoutes startScreenRoutes(ScreenContext& context);

// Where the login screen leads: the lesson list, the first sign-up step and PIN recovery.
LoginScreenRoutes loginScreenRoutes(ScreenContext& context);

}  // namespace tavrinex
