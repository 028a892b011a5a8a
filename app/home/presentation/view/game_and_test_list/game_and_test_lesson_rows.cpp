/*
 * Shows the lessons as LessonRow widgets in a RowColumn inside a scroll area, followed by a
 * focusable filler row. Focusing a row scrolls it into view and reports its index through
 * rowFocused, and activating a row reports through rowActivated. The widget filters the rows' key
 * presses so Up and Down move the focus one row. Down past the last row lands on the filler, which
 * sends the focus back to the first row.
 */
#include "home/presentation/view/game_and_test_list/game_and_test_lesson_rows.h"

#include "home/presentation/view/components/row_column.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrinex {

// Two empty lines; reaching it starts the list again from its first row.
class GameAndTestLessonRows::FillerRow final : public QWidget {
public:
    FillerRow(GameAndTestLessonRows& rows, QWidget* parent) : QWidget(parent), rows_(rows)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(2 * fontMetrics().height());
    }

protected:
    // Any arrival of the focus, whether by Down from the last row or by Tab, is handed straight to
    // the first row after scrolling to the top. With no lessons, the filler keeps the focus.
    void focusInEvent(QFocusEvent*) override { rows_.focusFirstRow(); }

private:
    GameAndTestLessonRows& rows_;
};

GameAndTestLessonRows::GameAndTestLessonRows(const std::vector<LessonBaseEntity>& lessons, Actions actions,
                                             QWidget* parent)
    : QWidget(parent), scrollArea_(new QScrollArea(this))
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setSpacing(0);
    auto* rows = new RowColumn(list);
    column->addWidget(rows);
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const int index = int(i);
        auto* row = rows->addRow<LessonRow>(
            lessons[i],
            [this, index, rowFocused = actions.rowFocused] {
                // The row is already in rows_ when it gets the focus, since push_back runs right
                // after it is made. Zero margins scroll it just into view.
                scrollArea_->ensureWidgetVisible(rows_[std::size_t(index)], 0, 0);
                rowFocused(index);
            },
            [index, rowActivated = actions.rowActivated] { rowActivated(index); });
        // The widget filters the row's keys so that Up and Down are handled by eventFilter before
        // the row sees them.
        row->installEventFilter(this);
        rows_.push_back(row);
    }
    filler_ = new FillerRow(*this, list);
    column->addWidget(filler_);
    column->addStretch();

    scrollArea_->setWidgetResizable(true);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // The scroll area stays out of the focus chain, so Tab moves between the rows and the filler.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(list);
    hideFromScreenReader(*scrollArea_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
}

LessonRow* GameAndTestLessonRows::row(int index) const
{
    // Out-of-range indices, including any index on an empty list, give nullptr.
    return index >= 0 && index < rowCount() ? rows_[std::size_t(index)] : nullptr;
}

void GameAndTestLessonRows::focusFirstRow()
{
    scrollArea_->verticalScrollBar()->setValue(0);
    if (LessonRow* first = row(0))
        first->setFocus(Qt::OtherFocusReason);
}

bool GameAndTestLessonRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    const auto found = std::find(rows_.begin(), rows_.end(), watched);
    // Keys other than Up and Down, and events of widgets that are not rows, pass on untouched.
    if (step == 0 || found == rows_.end())
        return false;
    const int next = int(found - rows_.begin()) + step;
    // For example, with 5 rows, Down on row 4 gives next = 5 and moves to the filler, whose focus
    // handler returns to row 0.
    if (next >= rowCount())
        filler_->setFocus(Qt::TabFocusReason);
    else
        rows_[std::size_t(std::max(next, 0))]->setFocus(Qt::OtherFocusReason);
    // The key is consumed, so the row does not also act on it.
    return true;
}

}  // namespace tavrinex
