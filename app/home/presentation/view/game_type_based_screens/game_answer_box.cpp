/*
 * Paints a rounded grey box with the model's text centred in it and, while focused, a caret; each
 * change of the model's content repaints it through the subscription kept for the widget's life.
 */
#include "home/presentation/view/game_type_based_screens/game_answer_box.h"

#include <QPainter>
#include <QPainterPath>

namespace tavrinex {

GameAnswerBox::GameAnswerBox(TextBoxModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(50);
    content_ = model_.content().subscribe([this](const TextBoxContent&) { update(); });
}

void GameAnswerBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    painter.fillPath(frame, QColor(0xee, 0xee, 0xee));

    const TextBoxContent& box = model_.content().value();
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(box.text);
    const int left = (this->width() - width) / 2;
    // Centres the text's height: with height 50, ascent 12 and descent 4 the baseline is (50 + 12
    // - 4) / 2 = 29.
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(left, baseline, box.text);
    // No caret without focus or for a negative cursor; otherwise its x is the width of the text
    // before the cursor.
    if (hasFocus() && box.cursor() >= 0) {
        const int caret = left + metrics.horizontalAdvance(box.text.left(box.cursor()));
        painter.drawLine(caret, baseline - metrics.ascent(), caret, baseline + metrics.descent());
    }
}

}  // namespace tavrinex
