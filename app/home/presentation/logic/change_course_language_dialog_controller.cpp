#include "home/presentation/logic/change_course_language_dialog_controller.h"

namespace tavrinex {

ChangeCourseLanguageDialogController::ChangeCourseLanguageDialogController(HomeRepositoryBase& repository)
    : repository_(repository)
{
}

const std::vector<CourseLanguageChoice>& ChangeCourseLanguageDialogController::choices()
{
    static const std::vector<CourseLanguageChoice> list;
    return list;
}

void ChangeCourseLanguageDialogController::init() {}

int ChangeCourseLanguageDialogController::selectedIndex() const { return 0; }

void ChangeCourseLanguageDialogController::selectLanguage(const QString& code) { selectedLanguage_ = code; }

bool ChangeCourseLanguageDialogController::validateField() { return false; }

std::optional<QString> ChangeCourseLanguageDialogController::onSubmit() { return std::nullopt; }

}  // namespace tavrinex
