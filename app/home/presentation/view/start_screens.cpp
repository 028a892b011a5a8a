#include "home/presentation/view/start_screens.h"

#include "home/presentation/view/stand_in_screen.h"

namespace tavrinex {

StartScreenRoutes startScreenRoutes(ScreenContext&)
{
    return {
        [] { return Route::page(lessonListRouteName, [] { return std::make_unique<StandInScreen>(QStringLiteral("LessonListScreen")); }); },
        [] { return Route::page(QString(), [] { return std::make_unique<StandInScreen>(QStringLiteral("LoginScreen")); }); },
    };
}

}  // namespace tavrinex
