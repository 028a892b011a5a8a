/*
 * Draws the falling game's step text at a height taken from the shared FallingText position, and
 * lays out the answer box and wave band it adopts as children. Repaints happen only through
 * setStepText or an outside update call.
 */
#include "home/presentation/view/game_type_based_screens/falling_game_view.h"

#include "home/presentation/view/game_type_based_screens/game_answer_box.h"
#include "home/presentation/view/game_type_based_screens/wave_band.h"

#include <QPainter>

namespace tavrinex {

FallingGameView::FallingGameView(const FallingText& fall, GameAnswerBox& box, WaveBand& waves, QWidget* parent)
    : QWidget(parent), fall_(fall), box_(box), waves_(waves)
{
    box_.setParent(this);
    waves_.setParent(this);
    setFocusPolicy(Qt::NoFocus);
}

void FallingGameView::setStepText(const QString& text)
{
    stepText_ = text;
    update();
}

// Maps the position onto the top 80% of the height: with position 0.5 and a height of 500 the text
// starts at 0.5 * 400 = 200.
int FallingGameView::textTop() const { return int(fall_.position() * (height() - 0.2 * height())); }

void FallingGameView::resizeEvent(QResizeEvent*)
{
    // The box sits 20 pixels in from the right edge and 100 down, at 200 by 50; the band fills the
    // bottom bandHeight pixels.
    box_.setGeometry(width() - 20 - 200, 100, 200, 50);
    waves_.setGeometry(0, height() - WaveBand::bandHeight, width(), WaveBand::bandHeight);
}

void FallingGameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect region(0, textTop(), width(), int(0.9 * height()));
    painter.drawText(region, Qt::AlignTop | Qt::AlignHCenter | Qt::TextWordWrap, stepText_);
}

}  // namespace tavrinex
