#include "home/presentation/view/lesson_list/lesson_row.h"

#include "home/presentation/view/components/asset_picture.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace tavrinex {

LessonRow::LessonRow(const LessonBaseEntity& lesson, std::function<void()> focused, std::function<void()> activated,
                     QWidget* parent)
    : QFrame(parent), focused_(std::move(focused)), activated_(std::move(activated))
{
    setFocusPolicy(Qt::StrongFocus);
    setObjectName(QStringLiteral("lessonRow"));
    setStyleSheet(QStringLiteral("#lessonRow:focus { background: palette(highlight); }"));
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

// A style sheet cannot colour the text by the row's focus: Qt ignores a pseudo-state on an
// ancestor, so every row's text took the highlighted colour, white on the white rows.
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
