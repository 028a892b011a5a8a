#include "home/presentation/view/start_screens.h"

#include "core/util/routing/navigation_service.h"
#include "core/util/routing/stand_in_screen.h"

namespace tavrinex {
namespace {

Route standInPage(const QString& name, const QString& screenName)
{
    return Route::page(name, [screenName] { return std::make_unique<StandInScreen>(screenName); });
}

}  // namespace

Route lessonListRoute(ScreenContext&)
{
    return standInPage(lessonListRouteName, QStringLiteral("LessonListScreen"));
}

StartScreenRoutes startScreenRoutes(ScreenContext& context)
{
    return {
        [&context] { return lessonListRoute(context); },
        [] { return SessionScreens::loginScreen(true); },
    };
}

LoginScreenRoutes loginScreenRoutes(ScreenContext& context)
{
    return {
        [&context] { return lessonListRoute(context); },
        [] { return standInPage(QString(), QStringLiteral("SignUpScreen1")); },
        [] { return standInPage(QString(), QStringLiteral("ForgotPinScreen")); },
    };
}

}  // namespace tavrinex
