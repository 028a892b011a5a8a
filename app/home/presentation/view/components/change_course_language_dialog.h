#pragma once

#include "home/domain/repo/home_repository_base.h"
#include "platform/listener_list.h"
#include "platform/navigator.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;

namespace tavrinex {

class AnnouncementField;
class ChangeCourseLanguageDialogController;

// Where the learner chooses the course. The first-run form has no CANCEL and closes only
// through a valid OK; the menu form can be cancelled (CANCEL or Escape). A refused OK shows its
// message under the list and gives it the focus, so the screen reader reads it.
class ChangeCourseLanguageDialog final : public QWidget {
public:
    // The result: the chosen code after OK (stored by the first-run form only), "" after
    // CANCEL, none when closed otherwise.
    using ResultCallback = std::function<void(std::optional<QString> result)>;

    ChangeCourseLanguageDialog(bool isFirstSelection, std::unique_ptr<ChangeCourseLanguageDialogController> controller,
                               Navigator& navigator);
    ~ChangeCourseLanguageDialog() override;

    // Shows the dialog with a new controller over the repository; a click outside never closes it.
    static void show(Navigator& navigator, HomeRepositoryBase& repository, bool isFirstSelection,
                     ResultCallback onResult);
    static Route route(Navigator& navigator, HomeRepositoryBase& repository, bool isFirstSelection);

    static inline const QString title = QStringLiteral("Course Language Option");

private:
    void submit();

    std::unique_ptr<ChangeCourseLanguageDialogController> controller_;
    Navigator& navigator_;
    AnnouncementField* heading_ = nullptr;
    QComboBox* choiceList_ = nullptr;
    AnnouncementField* message_ = nullptr;
    Subscription errorSubscription_;
    bool closing_ = false;
};

}  // namespace tavrinex
