/*
 * Draws a percentage score as a row of stars and redraws at the clicked rating on a click. The
 * constructor turns the percentage into a rating. showRating stores it and renames the widget for
 * the screen reader. paintEvent asks starFills for each star's fill on every repaint. Clicks go
 * through ratingAtClick and then showRating, so shownRating_ is the one value that drawing and
 * naming share.
 */
#include "core/util/dialogs/rating_star.h"

#include "core/util/dialogs/accessible_role.h"
#include "platform/diagnostic_log.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tavrinex {
namespace {

const QColor amber(0xFF, 0xC1, 0x07);

// Ten points alternate between the outer radius and an inner one at 40% of it, each 36 degrees
// apart, starting straight up at -pi/2. For a 36-wide box they lie 18 and 7.2 from the centre.
// Only the box's width sets the size.
QPainterPath starOutline(const QRectF& box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    const double outer = box.width() / 2;
    const double inner = outer * 0.4;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + corner * std::numbers::pi / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (corner == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

}  // namespace

RatingStar::RatingStar(double percentage, QWidget* parent) : QWidget(parent), percentage_(percentage)
{
    setAccessibleRole(*this, QAccessible::StaticText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    showRating(ratingFromPercentage(percentage_));
}

// Each star takes its 40 pixels plus a 4-pixel gap on each side, so the width is starCount × 48
// and the height is 40.
QSize RatingStar::sizeHint() const { return {starCount * (starSize + 2 * starGap), starSize}; }

void RatingStar::showRating(double rating)
{
    shownRating_ = rating;
    // Named by the stars drawn, so 1.2 is heard as the one and a half stars it shows.
    const double stars = starsShown(starFills(rating));
    setAccessibleName(QStringLiteral("%1 of %2 stars").arg(QString::number(stars)).arg(starCount));
    update();
}

void RatingStar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto fills = starFills(shownRating_);
    for (int index = 0; index < starCount; ++index) {
        // Star i's box starts at 4 + 48i, so neighbouring stars are 8 apart and the row fills the
        // width that sizeHint asks for.
        const QRectF box(starGap + index * (starSize + 2 * starGap), 0, starSize, starSize);
        // The 2-pixel inset keeps the 2-pixel outline drawn below from being cut off at the box
        // edge.
        const QPainterPath star = starOutline(box.adjusted(2, 2, -2, -2));
        const StarFill fill = fills[static_cast<std::size_t>(index)];
        if (fill != StarFill::empty) {
            painter.save();
            // A half star is filled on its left half only, by clipping. restore lifts the clip
            // before the outline, so the outline is always drawn whole.
            if (fill == StarFill::half)
                painter.setClipRect(QRectF(box.left(), box.top(), box.width() / 2, box.height()));
            painter.fillPath(star, amber);
            painter.restore();
        }
        painter.setPen(QPen(amber, 2));
        painter.drawPath(star);
    }
}

void RatingStar::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget, after a press dragged off it, changes nothing.
    if (!rect().contains(event->position().toPoint()))
        return;
    const double clicked = ratingAtClick(event->position().x(), starSize, starGap);
    logStandardOutput(QString::number(ratingFromPercentage(percentage_)));
    logStandardOutput(QString::number(clicked));
    showRating(clicked);
}

}  // namespace tavrinex
