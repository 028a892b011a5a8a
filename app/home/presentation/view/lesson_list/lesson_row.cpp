#include "home/presentation/view/lesson_list/lesson_row.h"

#include "home/presentation/view/components/asset_picture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace tavrinex {

LessonRow::LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
                     QWidget* parent)
    : QFrame(parent), focused_(std::move(focused)), activated_(std::move(activated))
{
    setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(QString::number(lesson.number.value_or(0)) + QLatin1Char('.'), this));
    row->addSpacing(12);
    row->addWidget(new QLabel(lesson.name.value_or(QString()), this));
    if (lesson.isLocked) {
        if (QLabel* lock = assetPicture(QStringLiteral("images/lock.png"))) {
            lock->setFixedSize(24, 24);
            row->addWidget(lock);
        }
    }
    row->addStretch();
}

void LessonRow::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    showTextFocused(true);
    focused_();
}

void LessonRow::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    showTextFocused(false);
}

// The row draws its highlight itself: a style sheet per row made every row added to a shown list
// restyle its siblings, and its palette replaced the theme's in the row's texts.
void LessonRow::paintEvent(QPaintEvent* event)
{
    if (hasFocus())
        QPainter(this).fillRect(rect(), palette().brush(QPalette::Highlight));
    QFrame::paintEvent(event);
}

// The texts follow the row's focus in the highlight's text colour.
void LessonRow::showTextFocused(bool focused)
{
    for (QLabel* label : findChildren<QLabel*>())
        label->setForegroundRole(focused ? QPalette::HighlightedText : QPalette::WindowText);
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
