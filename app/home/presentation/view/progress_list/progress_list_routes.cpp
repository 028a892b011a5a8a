/*
 * Makes the routes of the progress list and of one lesson's progress details, each an unnamed page
 * whose screen is built only when the route's factory runs.
 */
#include "home/presentation/view/progress_list/progress_list_routes.h"

#include "home/presentation/view/progress_list/user_lesson_progress_details_screen.h"
#include "home/presentation/view/progress_list/user_lesson_progress_status_list_screen.h"

namespace tavrinex {

Route userLessonProgressStatusListRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] {
        return std::make_unique<UserLessonProgressStatusListScreen>(
            context, ProgressListRoutes{[&context](const QString& lessonId) {
                return userLessonProgressDetailsRoute(context, lessonId);
            }});
    });
}

Route userLessonProgressDetailsRoute(ScreenContext& context, const QString& lessonId)
{
    // The lesson id is captured by value and the context by reference.
    return Route::page(QString(), [&context, lessonId] {
        return std::make_unique<UserLessonProgressDetailsScreenAndroid>(context, lessonId);
    });
}

}  // namespace tavrinex
