/*
 * Keeps the course-language dialog's chosen code, starting from the code stored in local
 * preferences and falling back to the placeholder when that code is missing, unreadable or not
 * offered. The entries come from the Languages enumeration and are built once per process, so
 * every dialog opening shares them. On OK, onSubmit refuses the placeholder through errorText;
 * otherwise it stores the code through the change-course use case only when the dialog is the one
 * that stores it. In either case it hands the code back for the dialog to close with.
 */
#include "home/presentation/logic/change_course_language_dialog_controller.h"

#include "core/util/content/course_catalogue.h"
#include "core/util/enums/enumerations.h"
#include "home/data/datasource/local_sf_storage.h"
#include "home/domain/usecase/preference_usecases.h"
#include "platform/diagnostic_log.h"

#include <algorithm>

namespace tavrinex {
namespace {

// Makes one entry per name of the Languages enumeration, in that order. A name the course
// catalogue does not know is labelled "Select Language".
std::vector<CourseLanguageChoice> makeChoices()
{
    std::vector<CourseLanguageChoice> choices;
    for (const std::string_view name : EnumTraits<Languages>::names) {
        // The view's length is passed because a string_view need not end in a null character.
        const QString code = QString::fromLatin1(name.data(), qsizetype(name.size()));
        const Course* course = findCourse(code);
        choices.push_back({code, course ? course->displayName.toString() : QStringLiteral("Select Language")});
    }
    return choices;
}

}  // namespace

ChangeCourseLanguageDialogController::ChangeCourseLanguageDialogController(HomeRepositoryBase& repository,
                                                                           ChoiceStoredBy storedBy)
    : repository_(repository), storedBy_(storedBy)
{
}

const std::vector<CourseLanguageChoice>& ChangeCourseLanguageDialogController::choices()
{
    // A function-local static is initialised once, on the first call. The reference returned
    // therefore stays valid for the whole process.
    static const std::vector<CourseLanguageChoice> list = makeChoices();
    return list;
}

void ChangeCourseLanguageDialogController::init()
{
    try {
        const std::optional<QString> stored = LocalSfStorage().getCurrentCourseLanguage();
        // The comparison is exact QString equality, so "marathi" would not match "Marathi".
        const bool offered = stored && std::ranges::any_of(choices(), [&](const CourseLanguageChoice& choice) {
                                 return choice.code == *stored;
                             });
        selectedLanguage_ = offered ? *stored : placeholderCode;
    } catch (const std::exception& error) {
        // The form opens all the same, on the choice it had.
        logDeveloper(QString::fromUtf8(error.what()));
    }
    logDeveloper(selectedLanguage_);
}

int ChangeCourseLanguageDialogController::selectedIndex() const
{
    const auto& list = choices();
    const auto found = std::ranges::find(list, selectedLanguage_, &CourseLanguageChoice::code);
    // A code not in the list, which cannot come from init, shows as entry 0.
    return found == list.end() ? 0 : int(found - list.begin());
}

void ChangeCourseLanguageDialogController::selectLanguage(const QString& code)
{
    selectedLanguage_ = code;
    logDeveloper(selectedLanguage_);
    // A refusal the learner has answered by choosing a course would be read again on the way to OK.
    if (code != placeholderCode)
        errorText.set(QString());
}

bool ChangeCourseLanguageDialogController::validateField()
{
    const bool chosen = selectedLanguage_ != placeholderCode;
    // Setting an empty text when a course is chosen also clears a message left by an earlier
    // refused OK.
    errorText.set(chosen ? QString() : selectLanguageMessage);
    return chosen;
}

std::optional<QString> ChangeCourseLanguageDialogController::onSubmit()
{
    // With the placeholder chosen, validateField has just set the message, and the dialog gets no
    // code, so it stays open.
    if (!validateField())
        return std::nullopt;
    // With ChoiceStoredBy::caller nothing is stored here. The caller receives the code and stores
    // it itself.
    if (storedBy_ == ChoiceStoredBy::dialog)
        ChangeCourseLanguageUseCase(repository_).call(selectedLanguage_);
    return selectedLanguage_;
}

}  // namespace tavrinex
