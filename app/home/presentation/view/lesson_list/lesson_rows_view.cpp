#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "home/presentation/view/components/row_column.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/sponsor_panel.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrinex {

// The rows' column: Up and Down move between the rows, Tab and Shift+Tab leave for the header.
class LessonRowsView::RowsList final : public QWidget {
public:
    explicit RowsList(LessonRowsView& view) : view_(view) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
        const int focused = focusedRow();
        if (step == 0 || focused < 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        view_.focusRow(std::clamp(focused + step, 0, static_cast<int>(view_.rows_.size()) - 1));
    }

    bool focusNextPrevChild(bool next) override
    {
        const auto& action = next ? view_.actions_.tab : view_.actions_.reverseTab;
        action();
        return true;
    }

private:
    int focusedRow() const
    {
        const auto found = std::find(view_.rows_.begin(), view_.rows_.end(), QApplication::focusWidget());
        return found == view_.rows_.end() ? -1 : static_cast<int>(found - view_.rows_.begin());
    }

    LessonRowsView& view_;
};

LessonRowsView::LessonRowsView(Actions actions, bool darkTheme, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), scrollArea_(new QScrollArea(this)), rowsList_(new RowsList(*this))
{
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(rowsList_);
    hideFromScreenReader(*scrollArea_);
    rowsLayout_ = new QVBoxLayout(rowsList_);
    rowsLayout_->setSpacing(0);
    rowsLayout_->addStretch();

    column_ = new QVBoxLayout(this);
    column_->addWidget(scrollArea_, 1);
    auto* sponsors = new QHBoxLayout;
    sponsors->addStretch();
    sponsors->addWidget(new SponsorPanel(darkTheme, this));
    column_->addLayout(sponsors);
}

void LessonRowsView::showLessons(const std::vector<LessonBaseEntity>& lessons, bool searching, bool lessonsLoaded)
{
    // Rows that go must not hand the focus on along the focus chain (into the header).
    if (QWidget* focused = QApplication::focusWidget();
        focused && (rowsList_->isAncestorOf(focused) || focused == message_))
        rowsList_->setFocus();
    // Hidden first, so that the rows go without each one changing what is on screen.
    if (rowsColumn_)
        rowsColumn_->hide();
    delete rowsColumn_;
    rows_.clear();
    delete message_;
    delete spinner_;

    if (lessons.empty()) {
        if (searching || !lessonsLoaded) {
            auto* message = new AnnouncementField(
                searching ? noLessonFoundText : QStringLiteral("Lesson List is null"), 20, 1, this);
            column_->insertWidget(0, message, 1);
            message->show();
            message_ = message;
        } else {
            auto* spinner = new QProgressBar(this);
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            column_->insertWidget(0, spinner, 0, Qt::AlignCenter);
            spinner->show();
            spinner_ = spinner;
        }
        scrollArea_->hide();
        return;
    }
    scrollArea_->show();
    // Built before the column is shown: each row shown in a list on screen would lay out every row.
    auto* column = new RowColumn(rowsList_);
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const int index = static_cast<int>(i);
        rows_.push_back(column->addRow<LessonRow>(
            lessons[i],
            [this, index] {
                scrollArea_->ensureWidgetVisible(rows_[std::size_t(index)], 0, 0);
                actions_.rowFocused(index);
            },
            [this, index] { actions_.rowActivated(index); }));
    }
    rowsLayout_->insertWidget(0, column);
    column->show();
    rowsColumn_ = column;
}

QWidget* LessonRowsView::focusTarget(int currentRow) const
{
    if (LessonRow* current = row(currentRow))
        return current;
    if (message_)
        return message_;
    return rowsList_;
}

LessonRow* LessonRowsView::row(int index) const
{
    return index >= 0 && index < static_cast<int>(rows_.size()) ? rows_[std::size_t(index)] : nullptr;
}

void LessonRowsView::focusRow(int index)
{
    if (LessonRow* target = row(index))
        target->setFocus(Qt::OtherFocusReason);
}

void LessonRowsView::scrollToRow(int index)
{
    const LessonRow* first = row(0);
    const int rowHeight = first && first->testAttribute(Qt::WA_WState_Visible) && first->height() > 0
                              ? first->height()
                              : defaultRowHeight;
    scrollTarget_ = std::max(0, index * rowHeight);
    auto* animation = new QPropertyAnimation(scrollArea_->verticalScrollBar(), "value", this);
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::InBounce);
    animation->setEndValue(scrollTarget_);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace tavrinex
