#pragma once

#include "home/domain/repo/home_repository_base.h"
#include "platform/observable.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// One entry of the course-language choice: the code stored for it ("SelectLanguage" for the
// placeholder, which is never stored) and the label shown.
struct CourseLanguageChoice {
    QString code;
    QString label;
};

// The course-language dialog's work: the choices, the chosen entry, the check on OK and the
// storing of the chosen code. Made anew for each opening of the dialog.
class ChangeCourseLanguageDialogController {
public:
    static inline const QString placeholderCode = QStringLiteral("SelectLanguage");
    static inline const QString selectLanguageMessage = QStringLiteral("Please select a language to continue");

    // Who stores the chosen code: the dialog on OK (the first course), or the caller once the
    // chosen course is on the computer (a change of course, so the course in use stays until
    // then).
    enum class ChoiceStoredBy { dialog, caller };

    explicit ChangeCourseLanguageDialogController(HomeRepositoryBase& repository,
                                                  ChoiceStoredBy storedBy = ChoiceStoredBy::dialog);

    // "Select Language", "Marathi", "Hindi", "English Typing Marathi Instructions",
    // "English Typing Hindi Instructions", in this order.
    static const std::vector<CourseLanguageChoice>& choices();

    // Reads the stored course into the choice. A stored code is matched exactly, case
    // included; one the choice does not offer (or none) leaves "Select Language" chosen.
    void init();

    const QString& selectedLanguage() const { return selectedLanguage_; }
    // Position of the chosen entry in choices().
    int selectedIndex() const;
    // The learner picked an entry; nothing is stored yet. A course clears the refusal.
    void selectLanguage(const QString& code);

    // The message under the list: "" or "Please select a language to continue".
    Observable<QString> errorText;

    // False (with the message) while the placeholder is chosen.
    bool validateField();
    // OK: checks, stores the chosen code (when the dialog stores it) and gives it back to close
    // the dialog with; none when the check refused it (the dialog stays open).
    std::optional<QString> onSubmit();

private:
    HomeRepositoryBase& repository_;
    ChoiceStoredBy storedBy_;
    QString selectedLanguage_ = placeholderCode;
};

}  // namespace tavrinex
