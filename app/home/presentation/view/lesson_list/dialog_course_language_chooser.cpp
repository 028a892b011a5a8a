/*
 * Adapts CourseLanguageChooser to the course-language dialog, with its own HomeRepository over the
 * shared remote datasource and the given scheduler.
 */
#include "home/presentation/view/lesson_list/dialog_course_language_chooser.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/change_course_language_dialog.h"

namespace tavrinex {

DialogCourseLanguageChooser::DialogCourseLanguageChooser(Navigator& navigator, Scheduler& scheduler)
    : navigator_(navigator), repository_(HomeRemoteDatasource::instance(), scheduler)
{
}

void DialogCourseLanguageChooser::choose(bool isFirstSelection, Chosen chosen)
{
    ChangeCourseLanguageDialog::show(navigator_, repository_, isFirstSelection, std::move(chosen));
}

}  // namespace tavrinex
