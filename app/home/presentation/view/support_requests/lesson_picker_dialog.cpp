/*
 * Builds the lesson picker shown as a dialog route over the form, with one button for each entry
 * of Constants::listOfLessonTableData. Choosing a row sets the controller's selected lesson and
 * pops the route. Focus and highlight are shared with the controller: each row's FocusIn reports
 * its index through RowFocusWatcher. The controller's pickerHighlight value outlines the matching
 * row, scrolls it into view and focuses it if it does not have the focus yet.
 */
#include "home/presentation/view/support_requests/lesson_picker_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/session/constant.h"
#include "platform/screen_reader_hiding.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrinex {
namespace {

// Gives a row's focus to the controller, which highlights and speaks it.
class RowFocusWatcher final : public QObject {
public:
    // Parented to its row, so it is deleted together with the row.
    RowFocusWatcher(ContactDovrelController& controller, int index, QObject* parent)
        : QObject(parent), controller_(controller), index_(index) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            controller_.lessonPickerRowFocused(index_);
        // Only watches: no event is consumed.
        return QObject::eventFilter(watched, event);
    }

private:
    ContactDovrelController& controller_;
    int index_;
};

}  // namespace

LessonPickerDialog::LessonPickerDialog(ContactDovrelController& controller, Navigator& navigator, int startIndex)
    : controller_(controller)
{
    setObjectName(QStringLiteral("LessonPickerDialog"));
    setWindowTitle(QStringLiteral("Lesson List"));
    auto* column = new QVBoxLayout(this);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setMaximumHeight(300);
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    const std::vector<LessonTableData>& lessons = Constants::listOfLessonTableData;
    for (std::size_t index = 0; index < lessons.size(); ++index) {
        // The lesson is copied into the callback by value, while navigator is captured by
        // reference.
        const LessonTableData lesson = lessons[index];
        auto* row = new ActionButton(QString::number(lesson.number) + QStringLiteral(". ") + lesson.name,
                                     [this, lesson, &navigator] {
                                         controller_.setSelectedLesson(lesson);
                                         navigator.pop();
                                     },
                                     list);
        // The index reported is the row's position, which matches the lesson's position in the
        // constant list.
        row->installEventFilter(new RowFocusWatcher(controller_, static_cast<int>(index), row));
        rows->addWidget(row);
        rows_.push_back(row);
    }
    scroll_->setWidget(list);
    column->addWidget(scroll_);
    // The rows speak themselves: the whole dialog is hidden from the screen reader.
    hideFromScreenReader(*this);
    // A first row focused on the way would be spoken before the chosen one.
    if (!rows_.empty())
        setFocusProxy(rows_[static_cast<std::size_t>(std::clamp(startIndex, 0, static_cast<int>(rows_.size()) - 1))]);
    // The current highlight is drawn once before subscribing, so the opening state shows without
    // waiting for a change.
    highlight(controller_.pickerHighlight.value());
    highlighting_ = controller_.pickerHighlight.subscribe([this](int index) {
        highlight(index);
        // An out-of-range index such as -1 outlines nothing and moves no focus; the hasFocus check
        // avoids focusing again the row that has just reported its own focus.
        if (index >= 0 && index < static_cast<int>(rows_.size()) && !rows_[static_cast<std::size_t>(index)]->hasFocus())
            rows_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
    });
}

void LessonPickerDialog::highlight(int index)
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const bool on = static_cast<int>(row) == index;
        // Every row gets a 2-pixel border, blue on the match and transparent elsewhere, so the
        // rows keep the same size as the highlight moves.
        rows_[row]->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px; border: 2px solid %1; }")
                                      .arg(on ? QStringLiteral("#2196F3") : QStringLiteral("transparent")));
        if (on)
            scroll_->ensureWidgetVisible(rows_[row]);
    }
}

void LessonPickerDialog::show(ContactDovrelController& controller, Navigator& navigator)
{
    const int startIndex = controller.lessonPickerStartIndex();
    // The start index is read before the controller is told the picker opened with it.
    controller.lessonPickerOpened(startIndex);
    navigator.push(dialogRoute([&controller, &navigator, startIndex] {
                                   return std::make_unique<LessonPickerDialog>(controller, navigator, startIndex);
                               },
                               DialogLook{.widthFraction = 0.5, .dismissible = false}, navigator));
}

}  // namespace tavrinex
