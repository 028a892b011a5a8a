/*
 * Implements a read-only field that keeps its announcement as placeholder text and accessible name
 * and paints it itself, centred and wrapped. heightForWidth measures the wrapped text and caps it
 * at maxLines lines, while sizeHint asks for one line as wide as the unwrapped text.
 * setAnnouncement calls updateGeometry so that layouts ask for these sizes again.
 */
#include "core/util/dialogs/announcement_field.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace tavrinex {

AnnouncementField::AnnouncementField(const QString& text, int pixelSize, int maxLines, QWidget* parent)
    : QPlainTextEdit(parent), maxLines_(std::max(1, maxLines))
{
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAnnouncement(text);
    if (pixelSize > 0) {
        QFont sized = font();
        sized.setPixelSize(pixelSize);
        setFont(sized);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void AnnouncementField::setAnnouncement(const QString& text)
{
    setPlaceholderText(text);
    setAccessibleName(text);
    updateGeometry();
}

int AnnouncementField::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    const int margins = 2 * static_cast<int>(document()->documentMargin());
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, std::max(1, width - margins), INT_MAX), Qt::TextWordWrap, announcement())
            .height();
    // Example: with lineSpacing 24, maxLines 2 and margins 8, text that wraps to 72 pixels is
    // capped at 48, giving 56.
    return std::min(wrapped, maxLines_ * metrics.lineSpacing()) + margins;
}

QSize AnnouncementField::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int margins = 2 * static_cast<int>(document()->documentMargin());
    return {metrics.horizontalAdvance(announcement()) + margins, metrics.lineSpacing() + margins};
}

void AnnouncementField::paintEvent(QPaintEvent*)
{
    // The hint is the field's only content; Qt would draw it left-aligned.
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, announcement());
}

}  // namespace tavrinex
