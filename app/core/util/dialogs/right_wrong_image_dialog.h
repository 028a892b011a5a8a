#pragma once

#include "core/util/dialogs/right_wrong_dialog_controller.h"
#include "platform/navigator.h"

#include <QWidget>

namespace tavrinex {

// The right or wrong picture shown while a lesson's feedback audio plays; imagePath names an
// application asset ("images/right.png").
class ShowRightWrongDialog final : public QWidget {
public:
    ShowRightWrongDialog(const QString& imagePath, std::shared_ptr<AudioPlayer> audioPlayer,
                         std::optional<bool> isRightAnswer, Scheduler& scheduler, Navigator& navigator);

    // The picture over the lesson; neither Escape nor a click closes it.
    static Route route(Navigator& navigator, Scheduler& scheduler, const QString& imagePath,
                       std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer);
    static void show(Navigator& navigator, Scheduler& scheduler, const QString& imagePath,
                     std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer);

    bool isClosed() const { return controller_.isClosed(); }

private:
    RightWrongDialogController controller_;
};

}  // namespace tavrinex
