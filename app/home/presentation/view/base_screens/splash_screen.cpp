/*
 * Lays out the splash once, with no state to update. The logo is followed by the announced title,
 * which is the focus proxy, and then a row of three partner panels centred between stretches.
 * controller_.start() is deferred through the scheduler until after the first frame. Both the
 * guard and the timer handle keep that start from running after the screen is destroyed.
 */
#include "home/presentation/view/base_screens/splash_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/presentation/view/components/asset_picture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QFont boldFont(const QWidget& widget, int pixelSize)
{
    // The font is copied from the widget, so the family is kept and only the size and weight
    // change.
    QFont font = widget.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The panel starts without a parent and is reparented once its row is added to the screen's
// column. The image is added only when assetPicture returns one, and it takes the caption as its
// accessible name.
QWidget* getPartnerDetails(const QString& imageAsset, const QString& caption)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    if (QLabel* image = assetPicture(imageAsset)) {
        image->setAccessibleName(caption);
        column->addWidget(image, 1);
    }
    auto* text = new QLabel(caption, panel);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(boldFont(*text, 15));
    column->addWidget(text);
    return panel;
}

}  // namespace

SplashScreen::SplashScreen(SplashScreenController::Services services, StartScreenRoutes routes, bool darkTheme)
    : controller_(services, std::move(routes))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    if (QLabel* logo = assetPicture(QStringLiteral("images/dovrel_tavrin_logo_v1.png"))) {
        logo->setAccessibleName(QStringLiteral("Tavrin"));
        column->addWidget(logo, 0, Qt::AlignCenter);
    }
    auto* title = new AnnouncementField(QStringLiteral("Tavrin"), 0, 1, this);
    title->setFont(boldFont(*title, 25));
    column->addWidget(title);
    setFocusProxy(title);

    auto* partners = new QHBoxLayout;
    partners->addStretch();
    partners->addWidget(getPartnerDetails(QStringLiteral("images/dovrel_logo.jpg"), QStringLiteral("Kestrafield")));
    // The dark theme picks the white logo so that it stays visible on a dark ground.
    partners->addWidget(getPartnerDetails(darkTheme ? QStringLiteral("images/qel_logo_white.png")
                                                    : QStringLiteral("images/qel_logo_black.png"),
                                          QStringLiteral("Sponsored by QEL")));
    partners->addWidget(getPartnerDetails(QStringLiteral("images/zentrik_logo.png"), QStringLiteral("Technology partner")));
    partners->addStretch();
    column->addLayout(partners);
    column->addStretch();

    // The preferences, the database, the start tune and the audio output wait until the splash
    // is on screen.
    start_ = services.scheduler.runAfterNextFrame(guard_.wrap([this] { controller_.start(); }));
}

SplashScreen::~SplashScreen()
{
    // Releasing the guard first also silences the callback if the timer still fires.
    guard_.release();
    start_.cancel();
}

}  // namespace tavrinex
