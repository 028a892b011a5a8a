/*
 * Draws a lesson text box's text and cursor as a passive picture. The constructor turns off focus,
 * pointer and input-method input and sets a bold font. It then subscribes to the model's content,
 * so each change asks the layout for a new size and schedules a repaint. sizeHint sizes the height
 * from the number of lines. paintEvent fills the rounded field and, only while textShown_ is true,
 * draws each line with a caret on the line that holds the cursor.
 */
#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavrinex {
namespace {

// Used on the left and right of each line and, in sizeHint, above and below the block of lines.
constexpr int padding = 12;
constexpr int cornerRadius = 8;
const QColor fieldColour(0xEE, 0xEE, 0xEE);

}  // namespace

LessonTextBox::LessonTextBox(TextBoxModel& box, int width, bool textShown, QWidget* parent)
    : QWidget(parent), box_(box), textShown_(textShown)
{
    setObjectName(QStringLiteral("lessonTextBox"));
    setFixedWidth(width);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // A change can add or remove lines, so the height is asked for again before the repaint.
    content_ = box_.content().subscribe([this](const TextBoxContent&) {
        updateGeometry();
        update();
    });
}

// A box of several lines grows with them.
QSize LessonTextBox::sizeHint() const
{
    // Two newlines give three lines; at a font height of 20 the hint is 3 * 20 + 2 * 12 = 84
    // pixels high.
    const auto lines = box_.text().count(u'\n') + 1;
    return {width(), int(lines) * fontMetrics().height() + 2 * padding};
}

void LessonTextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fieldColour);
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
    if (!textShown_)
        return;

    const TextBoxContent& content = box_.content().value();
    const QStringList lines = content.text.split(u'\n');
    const int lineHeight = fontMetrics().height();
    // The lines are centred as one block: three 20-pixel lines in an 84-pixel box start at (84 -
    // 60) / 2 = 12.
    const int firstTop = (height() - int(lines.size()) * lineHeight) / 2;
    painter.setPen(palette().color(QPalette::Text));
    int lineStart = 0;
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        const int top = firstTop + index * lineHeight;
        painter.drawText(QRect(padding, top, width() - 2 * padding, lineHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         line);
        const int cursor = content.cursor() - lineStart;
        if (cursor >= 0 && cursor <= line.size()) {
            const int x = padding + fontMetrics().horizontalAdvance(line.left(cursor));
            painter.drawLine(x, top, x, top + lineHeight);
        }
        // The + 1 accounts for the newline that split() removed between lines.
        lineStart += int(line.size()) + 1;
    }
}

}  // namespace tavrinex
