#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/lesson_list/course_language_chooser.h"
#include "platform/navigator.h"

namespace tavrinex {

// The course is chosen in the course-language dialog over the application's screens.
class DialogCourseLanguageChooser final : public CourseLanguageChooser {
public:
    DialogCourseLanguageChooser(Navigator& navigator, Scheduler& scheduler);

    void choose(bool isFirstSelection, Chosen chosen) override;

private:
    Navigator& navigator_;
    HomeRepository repository_;
};

}  // namespace tavrinex
