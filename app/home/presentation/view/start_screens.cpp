#include "home/presentation/view/start_screens.h"

#include "core/util/routing/navigation_service.h"
#include "core/util/routing/stand_in_screen.h"

namespace tavrinex {

StartScreenRoutes startScreenRoutes(ScreenContext&)
{
    return {
        [] { return Route::page(lessonListRouteName, [] { return std::make_unique<StandInScreen>(QStringLiteral("LessonListScreen")); }); },
        [] { return SessionScreens::loginScreen(true); },
    };
}

}  // namespace tavrinex
