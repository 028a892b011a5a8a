#pragma once

#include "core/util/screen_context.h"
#include "home/presentation/logic/splash_screen_controller.h"

namespace tavrinex {

inline const QString lessonListRouteName = QStringLiteral("Lesson list screen");

// The lesson list (on the route named "Lesson list screen", opened from the splash) and the
// login screen (unnamed). Both are stand-ins until those screens are part of the application.
StartScreenRoutes startScreenRoutes(ScreenContext& context);

}  // namespace tavrinex
