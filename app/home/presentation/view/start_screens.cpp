#include "home/presentation/view/start_screens.h"

#include "core/util/dialogs/dialog_frame.h"
#include "core/util/routing/navigation_service.h"
#include "core/util/routing/stand_in_screen.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"

namespace tavrinex {
namespace {

Route standInPage(const QString& name, const QString& screenName)
{
    return Route::page(name, [screenName] { return std::make_unique<StandInScreen>(screenName); });
}

Route standInDialog(Navigator& navigator, const QString& screenName)
{
    return dialogRoute(
        [screenName] {
            auto screen = std::make_unique<StandInScreen>(screenName);
            screen->setWindowTitle(screenName);
            return screen;
        },
        DialogLook{.widthFraction = 0.4, .heightFraction = 0.3}, navigator);
}

}  // namespace

Route lessonListRoute(ScreenContext& context)
{
    return Route::page(lessonListRouteName,
                       [&context] { return std::make_unique<LessonListScreen>(context, lessonListRoutes(context)); });
}

LessonListRoutes lessonListRoutes(ScreenContext& context)
{
    return {
        [&context] { return standInDialog(context.navigator, QStringLiteral("NotificationListScreen")); },
        [&context] { return standInDialog(context.navigator, QStringLiteral("MoreOptionsMenu")); },
        [] { return SessionScreens::loginScreen(false); },
    };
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
