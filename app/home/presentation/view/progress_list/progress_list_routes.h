#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/progress_list/user_lesson_progress_status_list_controller.h"

namespace tavrinex {

// The progress list and one lesson's attempts as unnamed pages, each a new screen with its
// own controller; neither closes with a value.
Route userLessonProgressStatusListRoute(ScreenContext& context);
Route userLessonProgressDetailsRoute(ScreenContext& context, const QString& lessonId);

}  // namespace tavrinex
