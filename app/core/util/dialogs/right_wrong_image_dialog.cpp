#include "core/util/dialogs/right_wrong_image_dialog.h"

#include "core/util/dialogs/dialog_frame.h"
#include "platform/app_error.h"
#include "platform/application_asset.h"
#include "platform/diagnostic_log.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {

ShowRightWrongDialog::ShowRightWrongDialog(const QString& imagePath, std::shared_ptr<AudioPlayer> audioPlayer,
                                           std::optional<bool> isRightAnswer, Scheduler& scheduler,
                                           Navigator& navigator)
    : controller_(scheduler, std::move(audioPlayer), isRightAnswer, [&navigator] { navigator.pop(); })
{
    // The feedback audio speaks; the picture only carries its name for the screen reader.
    const QString name = QFileInfo(imagePath).baseName();
    setWindowTitle(name);
    auto* picture = new QLabel(this);
    QPixmap image;
    try {
        image.loadFromData(readApplicationAsset(imagePath));
    } catch (const AppError& error) {
        logDeveloper(error.message());
    }
    picture->setPixmap(image);
    picture->setScaledContents(true);
    picture->setAccessibleName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(picture);
    controller_.build();
}

Route ShowRightWrongDialog::route(Navigator& navigator, Scheduler& scheduler, const QString& imagePath,
                                  std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer)
{
    const DialogLook look{.background = Qt::transparent, .widthFraction = 0.3, .heightFraction = 0.3, .dismissible = false};
    return dialogRoute(
        [&navigator, &scheduler, imagePath, audioPlayer, isRightAnswer] {
            return std::make_unique<ShowRightWrongDialog>(imagePath, audioPlayer, isRightAnswer, scheduler, navigator);
        },
        look, navigator);
}

void ShowRightWrongDialog::show(Navigator& navigator, Scheduler& scheduler, const QString& imagePath,
                                std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer)
{
    navigator.push(route(navigator, scheduler, imagePath, std::move(audioPlayer), isRightAnswer));
}

}  // namespace tavrinex
