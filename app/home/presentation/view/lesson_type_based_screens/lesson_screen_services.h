#pragma once

#include "core/util/dialogs/navigator_lesson_dialogs.h"
#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_services.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/random_source.h"

namespace tavrinex {

// What a lesson screen opened by the route table hands its controller: the application's
// services, the database object of the UI thread, the dialogs on the application's navigator.
// Lives as long as its screen.
class LessonScreenServices {
public:
    explicit LessonScreenServices(ScreenContext& context);

    LessonScreenServices(const LessonScreenServices&) = delete;
    LessonScreenServices& operator=(const LessonScreenServices&) = delete;

    LessonServices& services() { return services_; }

private:
    HomeRepository repository_;
    NavigatorLessonDialogs dialogs_;
    SystemRandomSource random_;
    LessonServices services_;
};

}  // namespace tavrinex
