/*
 * Builds a row of two sponsor tiles, each a picture fixed at 80 by 80 pixels and centred above a
 * bold, centred 10-pixel caption, and hides the row from the screen reader. The dark-theme flag
 * picks the first tile's logo so it contrasts with the background.
 */
#include "home/presentation/view/lesson_list/sponsor_panel.h"

#include "home/presentation/view/components/asset_picture.h"
#include "platform/screen_reader_hiding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

QWidget* sponsor(const QString& imageAsset, const QString& caption)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    // A missing asset yields no picture, and the tile then holds only its caption.
    if (QLabel* image = assetPicture(imageAsset)) {
        image->setFixedSize(80, 80);
        column->addWidget(image, 0, Qt::AlignHCenter);
    }
    auto* text = new QLabel(caption, panel);
    QFont bold = text->font();
    bold.setPixelSize(10);
    bold.setBold(true);
    text->setFont(bold);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    return panel;
}

}  // namespace

SponsorPanel::SponsorPanel(bool darkTheme, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The white logo goes on a dark theme, the black one otherwise.
    row->addWidget(sponsor(darkTheme ? QStringLiteral("images/qel_logo_white.png")
                                     : QStringLiteral("images/qel_logo_black.png"),
                           QStringLiteral("Sponsored by QEL")));
    row->addWidget(sponsor(QStringLiteral("images/dovrel_logo.jpg"), QStringLiteral("Kestrafield")));
    hideFromScreenReader(*this);
}

}  // namespace tavrinex
