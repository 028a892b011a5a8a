#include "home/presentation/view/lesson_list/lesson_row.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace tavrinex {
namespace {

// A closed padlock, drawn, since no picture of one is shipped.
class LockIcon final : public QWidget {
public:
    explicit LockIcon(QWidget* parent) : QWidget(parent) { setFixedSize(24, 24); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::gray, 2.5));
        painter.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
        painter.drawLine(QPointF(7, 9), QPointF(7, 11));
        painter.drawLine(QPointF(17, 9), QPointF(17, 11));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::gray);
        painter.drawRoundedRect(QRectF(4, 11, 16, 11), 2, 2);
    }
};

}  // namespace

LessonRow::LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
                     QWidget* parent)
    : QFrame(parent), focused_(std::move(focused)), activated_(std::move(activated))
{
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("lessonRow"));
    setStyleSheet(QStringLiteral("#lessonRow:focus { background: palette(highlight); }"
                                 "#lessonRow:focus QLabel { color: palette(highlighted-text); }"));
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(QString::number(lesson.number.value_or(0)) + QLatin1Char('.'), this));
    row->addSpacing(12);
    row->addWidget(new QLabel(lesson.name.value_or(QString()), this));
    if (lesson.isLocked)
        row->addWidget(new LockIcon(this));
    row->addStretch();
}

void LessonRow::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    focused_();
}

void LessonRow::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        activated_();
        return;
    }
    QFrame::keyPressEvent(event);
}

}  // namespace tavrinex
