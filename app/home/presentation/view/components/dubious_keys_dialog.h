#pragma once

#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/dubious_keys_dialog_controller.h"
#include "platform/navigator.h"

#include <QWidget>

class QComboBox;

namespace tavrinex {

class AnnouncementField;

// Asks in which keyboard row the Delete and the Back Slash key lie: "Dubious Key Row Position"
// takes the focus, then the two lists, the message (it takes the focus when Save is refused) and
// "Save", which stores both and closes.
// LessonScreens::dubiousKeysDialog shows it as a dialog that only Save closes.
class DubiousKeysDialog final : public QWidget {
public:
    explicit DubiousKeysDialog(Navigator& navigator);
    ~DubiousKeysDialog() override;

    DubiousKeysDialogController& controller() { return controller_; }
    QComboBox* deleteKeyList() const { return deleteList_; }
    QComboBox* backSlashKeyList() const { return backSlashList_; }

private:
    void submit();

    Navigator& navigator_;
    HomeRepository repository_;
    DubiousKeysDialogController controller_;
    QComboBox* deleteList_;
    QComboBox* backSlashList_;
    AnnouncementField* message_;
    Subscription errorText_;
};

}  // namespace tavrinex
