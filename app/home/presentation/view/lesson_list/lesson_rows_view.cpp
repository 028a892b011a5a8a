/*
 * Shows a lesson list that may be very long while keeping only a few row widgets alive.
 * showLessons turns the lessons into row contents and sizes the inner list to rowCount times the
 * row height, so the scroll bar covers every lesson. rows_ keeps one slot per lesson and madeRows_
 * the indexes that have a widget. On each scroll or resize, showRowsInView builds the rows within
 * rowsBeyondView of the visible range and deletes the rest, except the focused one. The row height
 * is measured once from a made row and cached; placeRowsAgain measures it again after a row asks
 * for a new layout.
 */
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/presentation/logic/lesson_list/lesson_rows.h"
#include "home/presentation/view/lesson_list/sponsor_panel.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrinex {
namespace {

// Rows made beyond each edge of the view: a course of a few dozen lessons has all its rows made,
// and an arrow key never waits for a row to be made.
constexpr int rowsBeyondView = 100;

}  // namespace

// The rows' column: Up and Down move between the rows, Tab and Shift+Tab leave for the header.
// The rows stand in it at their places, without a layout.
class LessonRowsView::RowsList final : public QWidget {
public:
    // The list gets its parent when the scroll area takes it as its widget.
    explicit RowsList(LessonRowsView& view) : view_(view) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
        const int focused = focusedRow();
        // Any key other than Up or Down, or a key while no row has the focus, goes to the base
        // handler.
        if (step == 0 || focused < 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        // The clamp holds the focus at the ends: with 120 rows, Down on row 119 focuses row 119
        // again. focusRow builds the row if it has been deleted.
        view_.focusRow(std::clamp(focused + step, 0, view_.rowCount() - 1));
    }

    // Tab and Shift+Tab from anywhere in the list go to the actions. Returning true tells Qt the
    // move was handled, so the focus chain is not walked.
    bool focusNextPrevChild(bool next) override
    {
        const auto& action = next ? view_.actions_.tab : view_.actions_.reverseTab;
        action();
        return true;
    }

    bool event(QEvent* event) override
    {
        // A row's font or style changed its height (it asks its parent to lay it out again).
        if (event->type() == QEvent::LayoutRequest)
            view_.placeRowsAgain();
        return QWidget::event(event);
    }

    // The rows have no layout, so their widths must follow the list by hand. Their height stays
    // rowHeight.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        for (const int index : view_.madeRows_)
            view_.rows_[std::size_t(index)]->resize(width(), view_.rowHeight());
    }

private:
    // Only made rows are searched. That is enough, because showRowsInView never deletes the
    // focused row.
    int focusedRow() const
    {
        const QWidget* focused = QApplication::focusWidget();
        for (const int index : view_.madeRows_) {
            if (view_.rows_[std::size_t(index)] == focused)
                return index;
        }
        return -1;
    }

    LessonRowsView& view_;
};

LessonRowsView::LessonRowsView(Actions actions, bool darkTheme, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), scrollArea_(new QScrollArea(this)), rowsList_(new RowsList(*this))
{
    // Resizable makes the list's width follow the viewport. Its height is fixed separately in
    // showLessons.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // No focus on the scroll area, so Tab never stops between the rows and the header.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(rowsList_);
    hideFromScreenReader(*scrollArea_);
    // Each scroll step builds the rows that come near the view and deletes those left behind.
    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showRowsInView(); });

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
    for (const int index : madeRows_)
        delete rows_[std::size_t(index)];
    madeRows_.clear();
    rows_.clear();
    lessons_.clear();
    // message_ and spinner_ are QPointers, so deleting one that is already gone deletes null and
    // does nothing.
    delete message_;
    delete spinner_;

    if (lessons.empty()) {
        // A search with no match shows noLessonFoundText, and lessons not loaded show "Lesson List
        // is null". Loaded but empty lessons with no search show a busy spinner.
        if (searching || !lessonsLoaded) {
            auto* message = new AnnouncementField(
                searching ? noLessonFoundText : QStringLiteral("Lesson List is null"), 20, 1, this);
            // The message or spinner takes the scroll area's place at the top, and the scroll area
            // is hidden.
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
    lessons_.reserve(lessons.size());
    for (const LessonBaseEntity& lesson : lessons)
        lessons_.push_back(LessonRow::Content::of(lesson));
    rows_.assign(lessons_.size(), nullptr);
    scrollArea_->show();
    // The first row gives the height of every row.
    makeRow(0);
    // For example, 3000 lessons at 51 px make the list 153000 px tall, while only a few hundred
    // rows exist as widgets.
    rowsList_->setFixedHeight(rowCount() * rowHeight());
    showRowsInView();
}

QWidget* LessonRowsView::focusTarget(int currentRow)
{
    // A row in range is built on demand, so a focus request is never left with no widget.
    if (currentRow >= 0 && currentRow < rowCount())
        return makeRow(currentRow);
    if (message_)
        return message_;
    return rowsList_;
}

LessonRow* LessonRowsView::row(int index) const
{
    return index >= 0 && index < rowCount() ? rows_[std::size_t(index)] : nullptr;
}

void LessonRowsView::focusRow(int index)
{
    if (index >= 0 && index < rowCount())
        makeRow(index)->setFocus(Qt::OtherFocusReason);
}

void LessonRowsView::scrollToRow(int index)
{
    // A negative index clamps to the top. Row 10 at 51 px gives a target of 510. The animation
    // deletes itself when it stops, and scrollTarget_ keeps the end value so it can be read.
    scrollTarget_ = std::max(0, index * rowHeight());
    auto* animation = new QPropertyAnimation(scrollArea_->verticalScrollBar(), "value", this);
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::InBounce);
    animation->setEndValue(scrollTarget_);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int LessonRowsView::rowHeight() const
{
    // The measurement uses the first made row after polishing, so its style and font are applied
    // before sizeHint. Until a row exists, the 51 px default is returned and nothing is cached.
    if (rowHeight_ == 0 && !madeRows_.empty()) {
        LessonRow& any = *rows_[std::size_t(madeRows_.front())];
        any.ensurePolished();
        rowHeight_ = any.sizeHint().height();
    }
    return rowHeight_ > 0 ? rowHeight_ : defaultRowHeight;
}

void LessonRowsView::showRowsInView()
{
    if (rows_.empty())
        return;
    const int height = rowHeight();
    const int top = scrollArea_->verticalScrollBar()->value();
    // The view is counted as at least one row high, so a viewport of zero height still gets rows.
    const int viewHeight = std::max(scrollArea_->viewport()->height(), height);
    // With 51 px rows, a scroll value of 5100 and a 510 px viewport: first is max(0, 100-100) = 0
    // and last is min(rowCount-1, 5610/51 + 100) = 210.
    const int first = std::max(0, top / height - rowsBeyondView);
    const int last = std::min(rowCount() - 1, (top + viewHeight) / height + rowsBeyondView);
    const QWidget* focused = QApplication::focusWidget();
    std::vector<int> kept;
    for (const int index : madeRows_) {
        LessonRow*& made = rows_[std::size_t(index)];
        // The focused row survives outside the range, so the focus is not lost and arrow keys can
        // still find it.
        if ((index >= first && index <= last) || made == focused) {
            kept.push_back(index);
            continue;
        }
        delete made;
        made = nullptr;
    }
    madeRows_ = std::move(kept);
    // makeRow returns the rows that already exist, so only the missing ones are built.
    for (int index = first; index <= last; ++index)
        makeRow(index);
}

LessonRow* LessonRowsView::makeRow(int index)
{
    LessonRow*& made = rows_[std::size_t(index)];
    if (made)
        return made;
    // The focused callback looks the row up by index, scrolls it fully into view with no margin,
    // then reports the index. The activated callback only reports the index.
    made = new LessonRow(
        lessons_[std::size_t(index)],
        [this, index] {
            scrollArea_->ensureWidgetVisible(rows_[std::size_t(index)], 0, 0);
            actions_.rowFocused(index);
        },
        [this, index] { actions_.rowActivated(index); }, rowsList_);
    madeRows_.push_back(index);
    const int height = rowHeight();
    // The row is placed by hand at index times the row height, across the list's full width.
    made->setGeometry(0, index * height, rowsList_->width(), height);
    made->show();
    return made;
}

// Triggered by a row's layout request. The cached height is cleared and measured again from the
// first made row. If it is unchanged, nothing is moved. Otherwise the list height and every made
// row's place are set again, then the visible range is rebuilt.
void LessonRowsView::placeRowsAgain()
{
    if (rows_.empty())
        return;
    const int before = rowHeight_;
    rowHeight_ = 0;
    const int height = rowHeight();
    if (height == before)
        return;
    rowsList_->setFixedHeight(rowCount() * height);
    for (const int index : madeRows_)
        rows_[std::size_t(index)]->setGeometry(0, index * height, rowsList_->width(), height);
    showRowsInView();
}

// A new viewport height changes which rows are near the view.
void LessonRowsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    showRowsInView();
}

}  // namespace tavrinex
