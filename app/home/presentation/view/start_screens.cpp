/*
 * Builds the route tables that tie the start, login and lesson-list screens to what they open.
 * Each entry is a factory lambda, run only when its screen is asked for. The lambdas capture the
 * ScreenContext or its navigator by reference, so the context must outlive every route returned
 * here.
 */
#include "home/presentation/view/start_screens.h"

#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/theme_dialog_opener.h"
#include "core/util/routing/navigation_service.h"
#include "home/presentation/view/account_screens/account_screen_routes.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/notifications/notification_list_screen.h"
#include "home/presentation/view/progress_list/progress_list_routes.h"
#include "home/presentation/view/support_requests/support_request_routes.h"
#include "home/presentation/view/components/confirmation_dialog.h"
#include "home/presentation/view/lesson_list/lesson_list_dialogs.h"
#include "home/presentation/view/lesson_list/more_options_menu.h"

namespace tavrinex {

Route lessonListRoute(ScreenContext& context)
{
    // The screen and its routes are made inside the factory, so each use of this route builds a
    // new LessonListScreen with a fresh set of routes.
    return Route::page(lessonListRouteName,
                       [&context] { return std::make_unique<LessonListScreen>(context, lessonListRoutes(context)); });
}

LessonListRoutes lessonListRoutes(ScreenContext& context)
{
    Navigator& navigator = context.navigator;
    // C++20 requires these designated initializers to follow the declaration order of
    // LessonListRoutes' members.
    return {
        .notificationList = [&context] { return notificationListRoute(context); },
        .moreOptions = [&navigator] { return MoreOptionsMenu::route(navigator); },
        .login = [] { return SessionScreens::loginScreen(false); },
        .welcomeScreen = [&context] { return LessonScreens::buildWelcomeScreenForLessonStart(context); },
        .gamePage = [&context](const OtherMasterGamesTableData& game,
                               GameType type) { return LessonScreens::gamePage(context, game, type); },
        .lockedLessonDialog = [&navigator](std::function<void()> onOkay) {
            // onOkay is moved on to the dialog's route builder instead of being copied.
            return lockedLessonDialogRoute(navigator, std::move(onOkay));
        },
        .noLessonsDialog = [&navigator] { return noLessonsDialogRoute(navigator); },
        .courseNotDownloadedDialog = [&navigator] { return courseNotDownloadedDialogRoute(navigator); },
        .storedCourseKeptDialog = [&navigator] { return storedCourseKeptDialogRoute(navigator); },
        .logoutConfirmation = [&navigator] {
            return ConfirmationDialog::route(navigator, QStringLiteral("Are you sure, you want to logout"), false);
        },
        .editProfile = [&context] { return editProfileScreenRoute(context); },
        .contactDovrel = [&context] { return contactDovrelStatusListRoute(context); },
        .yourProgress = [&context] { return userLessonProgressStatusListRoute(context); },
        .dubiousKeysDialog = [&context] { return LessonScreens::dubiousKeysDialog(context); },
        .openThemeDialog = [&context] {
            // Unlike the other entries, this one opens the theme dialog at once instead of
            // returning a route.
            ThemeDialogOpener::installed().open(context.navigator, context.theme, *context.services.speech);
        },
    };
}

StartScreenRoutes startScreenRoutes(ScreenContext& context)
{
    // These are positional, following StartScreenRoutes' member order: the lesson list comes
    // first, then the login screen.
    return {
        [&context] { return lessonListRoute(context); },
        [] { return SessionScreens::loginScreen(true); },
    };
}

LoginScreenRoutes loginScreenRoutes(ScreenContext& context)
{
    return {
        [&context] { return lessonListRoute(context); },
        [&context] { return signUpScreen1Route(context); },
        [&context] { return forgotPinScreenRoute(context); },
    };
}

}  // namespace tavrinex
