#include "home/presentation/view/lesson_type_based_screens/lesson_text_box.h"

#include <QFontMetrics>
#include <QPainter>

namespace tavrinex {
namespace {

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
    content_ = box_.content().subscribe([this](const TextBoxContent&) { update(); });
}

QSize LessonTextBox::sizeHint() const { return {width(), fontMetrics().height() + 2 * padding}; }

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
    const QRect inner = rect().adjusted(padding, 0, -padding, 0);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, content.text);
    if (content.cursor() < 0)
        return;
    const int x = inner.left() + fontMetrics().horizontalAdvance(content.text.left(content.cursor()));
    const int top = (height() - fontMetrics().height()) / 2;
    painter.drawLine(x, top, x, top + fontMetrics().height());
}

}  // namespace tavrinex
