/*
 * Draws one lesson row by hand: the number with its full stop, the name, and a lock when the
 * lesson is locked and the lock picture loaded. places() works out where each part goes from the
 * style's layout margins and spacing and the widget's font. It caches the result until a font or
 * style change clears it and asks the parent to lay the row out again. Gaining the focus repaints
 * the highlight and calls the focused callback. Enter or Return calls the activated callback.
 */
#include "home/presentation/view/lesson_list/lesson_row.h"

#include "home/presentation/view/components/asset_picture.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tavrinex {
namespace {

constexpr int lockSide = 24;
// Between the number and the name, beside the style's spacing on either side.
constexpr int numberGap = 12;

// One lock for every row, made once.
const QImage& lockImage()
{
    // A static local is built on the first call and shared by every row. A picture that failed to
    // load stays null rather than being scaled.
    static const QImage lock = [] {
        const QImage shipped = assetImage(QStringLiteral("images/lock.png"));
        return shipped.isNull() ? shipped : shipped.scaled(lockSide, lockSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }();
    return lock;
}

}  // namespace

LessonRow::Content LessonRow::Content::of(const LessonBaseEntity& lesson)
{
    // A lesson with no number shows "0.", and one with no name shows an empty name.
    return {QString::number(lesson.number.value_or(0)) + QLatin1Char('.'), lesson.name.value_or(QString()), lesson.isLocked};
}

LessonRow::LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
                     QWidget* parent)
    : LessonRow(Content::of(lesson), std::move(focused), std::move(activated), parent)
{
}

LessonRow::LessonRow(Content content, std::function<void()> focused, std::function<void()> activated, QWidget* parent)
    : QFrame(parent),
      number_(std::move(content.number)),
      name_(std::move(content.name)),
      locked_(content.locked && !lockImage().isNull()),
      focused_(std::move(focused)),
      activated_(std::move(activated))
{
    setFocusPolicy(Qt::StrongFocus);
}

// Worked example with a 9 px left margin, 6 px spacing, "12." 20 px wide and a name 100 px wide:
// nameLeft is 9+20+6+12+6 = 53 and lockLeft is 159. A locked row ends at 183 plus the right
// margin. The height takes the larger of the font height and 24 even without a lock, so every row
// is as tall as a locked one.
const LessonRow::Places& LessonRow::places() const
{
    if (places_)
        return *places_;
    const QStyle* look = style();
    const int spacing = look->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const QMargins margins(look->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                           look->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                           look->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                           look->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    const QFontMetrics metrics(font());
    Places found;
    found.margins = margins;
    found.numberWidth = metrics.horizontalAdvance(number_);
    found.nameLeft = margins.left() + found.numberWidth + spacing + numberGap + spacing;
    found.nameWidth = metrics.horizontalAdvance(name_);
    found.lockLeft = found.nameLeft + found.nameWidth + spacing;
    const int right = locked_ ? found.lockLeft + lockSide : found.nameLeft + found.nameWidth;
    const int height = std::max(metrics.height(), lockSide);
    found.size = QSize(right + margins.right(), margins.top() + height + margins.bottom());
    places_ = found;
    return *places_;
}

QSize LessonRow::sizeHint() const { return places().size; }

void LessonRow::changeEvent(QEvent* event)
{
    // Both the font and the style feed places(), so either change makes the cached value stale.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        places_.reset();
        updateGeometry();
    }
    QFrame::changeEvent(event);
}

void LessonRow::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
    // The callback runs after the base handler and the repaint request, so the row already has the
    // focus when the callback runs.
    focused_();
}

void LessonRow::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

// The focused row is drawn on the highlight, its texts in the highlight's text colour.
void LessonRow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const bool focused = hasFocus();
    if (focused)
        painter.fillRect(rect(), palette().brush(QPalette::Highlight));
    const Places& at = places();
    const QRect line = rect().marginsRemoved(at.margins);
    painter.setFont(font());
    painter.setPen(palette().color(focused ? QPalette::HighlightedText : QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(QRect(line.left(), line.top(), at.numberWidth, line.height()), flags, number_);
    // The name gets everything from nameLeft to the right edge, clipped and not elided. The width
    // floors at 0 when the row is narrower than nameLeft.
    painter.drawText(QRect(at.nameLeft, line.top(), std::max(0, line.right() - at.nameLeft + 1), line.height()), flags, name_);
    if (locked_)
        painter.drawImage(QPoint(at.lockLeft, line.top() + (line.height() - lockSide) / 2), lockImage());
    QFrame::paintEvent(event);
}

void LessonRow::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, which is masked off so it still counts. With
    // Shift, Ctrl or Alt held, the key goes to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        activated_();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace tavrinex
