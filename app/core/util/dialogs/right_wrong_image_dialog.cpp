/*
 * Shows the right/wrong picture as a child widget over the lesson screen, and leaves its timing to
 * a RightWrongDialogController. On close, the controller hides the widget, reports onClosed and
 * schedules deletion. The destructor reports again, but reportClosed has emptied onClosed_ by
 * then, so onClosed runs once whether the picture closes or the screen deletes it first. An event
 * filter keeps the overlay the size of the screen.
 */
#include "core/util/dialogs/right_wrong_image_dialog.h"

#include "platform/app_error.h"
#include "platform/application_asset.h"
#include "platform/diagnostic_log.h"
#include "platform/screen_reader_hiding.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

namespace tavrinex {
namespace {

// The picture's box, as a fraction of the screen's width and height.
constexpr double pictureFraction = 0.3;

}  // namespace

ShowRightWrongDialog::ShowRightWrongDialog(QWidget* screen, const QString& imagePath,
                                           std::shared_ptr<AudioPlayer> audioPlayer, std::optional<bool> isRightAnswer,
                                           Scheduler& scheduler, std::function<void()> onClosed)
    : QWidget(screen),
      picture_(new QLabel(this)),
      onClosed_(std::move(onClosed)),
      controller_(scheduler, std::move(audioPlayer), isRightAnswer, [this] {
          // The widget is hidden at once, so it vanishes before deleteLater removes it.
          hide();
          reportClosed();
          deleteLater();
      })
{
    hideFromScreenReader(*this);
    setFocusPolicy(Qt::NoFocus);
    QPixmap image;
    try {
        // A failing read is logged and leaves the pixmap null, so the dialog still times out and
        // closes, with nothing drawn.
        image.loadFromData(readApplicationAsset(imagePath));
    } catch (const AppError& error) {
        logDeveloper(error.message());
    }
    picture_->setPixmap(image);
    picture_->setScaledContents(true);
    // "images/right.png" gives the object name "right".
    picture_->setObjectName(QFileInfo(imagePath).baseName());
    // Without a screen the widget is never shown, but the controller is still built, so the timer
    // still closes it and onClosed still runs.
    if (screen) {
        screen->installEventFilter(this);
        setGeometry(screen->rect());
        raise();
        QWidget::show();
    }
    controller_.build();
}

ShowRightWrongDialog::~ShowRightWrongDialog()
{
    reportClosed();
}

ShowRightWrongDialog* ShowRightWrongDialog::show(QWidget* screen, Scheduler& scheduler, const QString& imagePath,
                                                 std::shared_ptr<AudioPlayer> audioPlayer,
                                                 std::optional<bool> isRightAnswer, std::function<void()> onClosed)
{
    return new ShowRightWrongDialog(screen, imagePath, std::move(audioPlayer), isRightAnswer, scheduler,
                                    std::move(onClosed));
}

void ShowRightWrongDialog::reportClosed()
{
    // exchange empties onClosed_ before the call, so a second reportClosed, from close and then
    // the destructor, finds nothing to run.
    if (const std::function<void()> onClosed = std::exchange(onClosed_, nullptr))
        onClosed();
}

bool ShowRightWrongDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only a resize of the parent matters; the overlay follows it to cover the whole screen.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Returning false lets the screen handle its own event as well.
    return false;
}

void ShowRightWrongDialog::resizeEvent(QResizeEvent*)
{
    // A 1000×600 overlay gives a 300×180 picture placed at (350, 210).
    const QSize box(qRound(width() * pictureFraction), qRound(height() * pictureFraction));
    picture_->setGeometry(QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box));
}

// A click on the lesson beneath does nothing while the picture shows, and never closes it.
void ShowRightWrongDialog::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from passing on to the lesson screen beneath.
    event->accept();
}

void ShowRightWrongDialog::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace tavrinex
