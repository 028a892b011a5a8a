/*
 * Builds the column of text that a lesson screen shows, as a new widget returned to the caller.
 * lessonTextLines adds, in order, the optional opening line and the task and sub-task
 * instructions, each followed by the theme's gap. Next come the type's own widgets through the
 * typeLines callback, a fixed space, and the sub-task and sub-lesson success texts. A final
 * stretch keeps everything at the top. Each text goes through lessonText, which wraps words and
 * applies the theme's text weight.
 */
#include "home/presentation/view/lesson_type_based_screens/lesson_text_lines.h"

#include "core/util/content/content_text.h"
#include "core/util/dialogs/ui_constant.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int spaceAboveSuccess = 80;

QLabel* lessonText(const QString& text)
{
    auto* label = new QLabel(contentText(text));
    label->setWordWrap(true);
    QFont font = label->font();
    font.setWeight(UiConstant::getTextStyleForText().weight);
    label->setFont(font);
    return label;
}

}  // namespace

QWidget* lessonTextLines(const LessonRecord& record, const std::function<void(QVBoxLayout&)>& typeLines,
                         const LessonTextOptions& options)
{
    auto* lines = new QWidget;
    auto* column = new QVBoxLayout(lines);
    column->setContentsMargins(0, UiConstant::paddingFromTop, 0, 0);
    // The gap is measured against the new widget.
    const int gap = UiConstant::getVerticalGapBetweenText(*lines);
    if (options.openingLine) {
        column->addWidget(lessonText(*options.openingLine));
        column->addSpacing(gap);
    }
    if (record.task) {
        column->addWidget(lessonText(record.task->instruction));
        column->addSpacing(gap);
    }
    if (record.subTask) {
        column->addWidget(lessonText(record.subTask->instruction));
        column->addSpacing(gap);
    }
    // addSuccess dereferences subTask, so it may run only while this flag, which requires a
    // sub-task, is true.
    const bool successShown = options.subTaskSuccessShown && record.subTask && record.showSubTaskInfoSuccess;
    const auto addSuccess = [&] {
        QLabel* success = lessonText(record.subTask->infoSuccess);
        if (options.subTaskSuccessPoints) {
            QFont font = success->font();
            font.setPointSize(*options.subTaskSuccessPoints);
            success->setFont(font);
        }
        column->addWidget(success);
    };
    // With subTaskSuccessAlsoAbove the text appears twice, and each call builds its own label,
    // because one widget can sit in a layout only once.
    if (successShown && options.subTaskSuccessAlsoAbove)
        addSuccess();
    if (typeLines)
        typeLines(*column);
    // The 80-pixel space is added even when no typeLines callback is given.
    column->addSpacing(spaceAboveSuccess);
    if (successShown)
        addSuccess();
    if (record.showSublessonInfoSuccess)
        column->addWidget(lessonText(record.sublessonInfoSuccess));
    column->addStretch(1);
    return lines;
}

}  // namespace tavrinex
