/*
 * Builds the course-language dialog over its controller. The combo box passes each activated
 * choice to the controller, the controller's error text fills the refusal line, and OK asks the
 * controller to submit before popping the navigator with the chosen code. route builds the
 * controller over the repository inside the route's factory, so every dialog the factory makes
 * gets a new controller. In the first-run form the dialog stores the choice; in the menu form the
 * caller stores it.
 */
#include "home/presentation/view/components/change_course_language_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "home/presentation/logic/change_course_language_dialog_controller.h"
#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/refusal_line.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tavrinex {

ChangeCourseLanguageDialog::ChangeCourseLanguageDialog(bool isFirstSelection,
                                                       std::unique_ptr<ChangeCourseLanguageDialogController> controller,
                                                       Navigator& navigator)
    : controller_(std::move(controller)), navigator_(navigator)
{
    // init runs first, before choices and selectedIndex are read to fill the list.
    controller_->init();
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    heading_ = new AnnouncementField(title, 20, 1, this);
    column->addWidget(heading_);
    setFocusProxy(heading_);

    choiceList_ = new QComboBox(this);
    choiceList_->setAccessibleName(title);  // the heading is the list's label
    for (const CourseLanguageChoice& choice : ChangeCourseLanguageDialogController::choices())
        choiceList_->addItem(choice.label);
    choiceList_->setCurrentIndex(controller_->selectedIndex());
    connect(choiceList_, &QComboBox::activated, this, [this](int index) {
        // The list was filled from choices() in the same order, so an item index is also an index
        // into choices(); at() throws if the two ever disagree.
        controller_->selectLanguage(ChangeCourseLanguageDialogController::choices().at(std::size_t(index)).code);
    });
    column->addWidget(choiceList_);

    message_ = refusalLine(this);
    // Every error text the controller publishes is written into the refusal line under the list.
    errorSubscription_ = controller_->errorText.subscribe([this](const QString& text) { showRefusal(*message_, text); });
    column->addWidget(message_);

    auto* buttons = new QHBoxLayout;
    // Only the menu form gets CANCEL. It pops with an empty string, which show passes on as an
    // empty code rather than as none.
    if (!isFirstSelection)
        buttons->addWidget(new ActionButton(QStringLiteral("CANCEL"), [this] { navigator_.pop(QString()); }, this));
    buttons->addStretch();
    buttons->addWidget(new ActionButton(QStringLiteral("OK"), [this] { submit(); }, this));
    column->addLayout(buttons);
}

ChangeCourseLanguageDialog::~ChangeCourseLanguageDialog() = default;

void ChangeCourseLanguageDialog::submit()
{
    // After a successful OK, a second OK does nothing, so the navigator is popped only once.
    if (closing_)
        return;
    if (const std::optional<QString> code = controller_->onSubmit()) {
        closing_ = true;
        navigator_.pop(*code);
        return;
    }
    // A refused OK leaves the dialog open and announces the refusal line.
    announceRefusal(*message_);
}

void ChangeCourseLanguageDialog::show(Navigator& navigator, HomeRepositoryBase& repository, bool isFirstSelection,
                                      ResultCallback onResult)
{
    navigator.pushForResult(route(navigator, repository, isFirstSelection),
                            [onResult = std::move(onResult)](const QVariant& result) {
                                // An invalid result becomes nullopt. Any valid value, including
                                // the empty string from CANCEL, becomes a string.
                                onResult(result.isValid() ? std::optional(result.toString()) : std::nullopt);
                            });
}

Route ChangeCourseLanguageDialog::route(Navigator& navigator, HomeRepositoryBase& repository, bool isFirstSelection)
{
    // The first-run form closes only through a valid OK.
    const DialogLook look{.cornerRadius = 12, .widthFraction = 0.4, .dismissible = !isFirstSelection};
    return dialogRoute(
        [&navigator, &repository, isFirstSelection] {
            // The navigator and repository are captured by reference, so both must outlive every
            // call of the route's factory.
            return std::make_unique<ChangeCourseLanguageDialog>(
                isFirstSelection,
                std::make_unique<ChangeCourseLanguageDialogController>(
                    repository, isFirstSelection ? ChangeCourseLanguageDialogController::ChoiceStoredBy::dialog
                                                 : ChangeCourseLanguageDialogController::ChoiceStoredBy::caller),
                navigator);
        },
        look, navigator);
}

}  // namespace tavrinex
