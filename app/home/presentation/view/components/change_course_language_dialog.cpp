#include "home/presentation/view/components/change_course_language_dialog.h"

#include "home/presentation/logic/change_course_language_dialog_controller.h"

namespace tavrinex {

ChangeCourseLanguageDialog::ChangeCourseLanguageDialog(bool, std::unique_ptr<ChangeCourseLanguageDialogController> controller,
                                                       Navigator& navigator)
    : controller_(std::move(controller)), navigator_(navigator)
{
}

ChangeCourseLanguageDialog::~ChangeCourseLanguageDialog() = default;

void ChangeCourseLanguageDialog::show(Navigator&, HomeRepositoryBase&, bool, ResultCallback) {}

Route ChangeCourseLanguageDialog::route(Navigator&, HomeRepositoryBase&, bool) { return Route::dialog({}); }

void ChangeCourseLanguageDialog::submit() {}

}  // namespace tavrinex
