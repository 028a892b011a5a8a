/*
 * Moves the keyboard focus up and down a progress table's grid with the arrow keys. The event
 * filter on the grid's widget catches Up and Down. findFocus finds the focused cell's row and
 * column and whether the focus is on a widget inside the cell, and move focuses the same spot one
 * row over and scrolls it into view. Down from the last row onto the loading row keeps the spot in
 * landing_ until that row loses the focus.
 */
#include "home/presentation/view/progress_list/progress_table_keys.h"

#include "home/presentation/view/paged_list/next_page_watch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>

namespace tavrinex {

ProgressTableKeys::ProgressTableKeys(QScrollArea& scroll, QGridLayout& grid, NextPageWatch& nextPage)
    : QObject(grid.parentWidget()), scroll_(scroll), grid_(grid), nextPage_(nextPage)
{
    grid.parentWidget()->installEventFilter(this);
}

bool ProgressTableKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The learner left the loading row before the page came: Tab back onto it lands as Tab does.
    if (watched == landingFrom_ && event->type() == QEvent::FocusOut) {
        landingFrom_->removeEventFilter(this);
        landing_ = {};
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Down steps one row forward and Up one back; any other key gives 0 and passes on.
    const int step = key == Qt::Key_Down ? 1 : key == Qt::Key_Up ? -1 : 0;
    if (step == 0)
        return false;
    move(step);
    // Taken either way: the scroll area would otherwise scroll the table under the focus.
    return true;
}

void ProgressTableKeys::move(int step)
{
    int row = 0;
    Spot spot;
    if (!findFocus(row, spot))
        return;
    QWidget* endRow = nextPage_.endRow();
    // The loading row is recognised by what sits in the next row at a default spot.
    if (step > 0 && endRow && widgetAt(row + 1, {}) == endRow) {
        landing_ = spot;
        landingFrom_ = endRow;
        endRow->installEventFilter(this);
        endRow->setFocus(Qt::OtherFocusReason);
        scroll_.ensureWidgetVisible(endRow);
        return;
    }
    // Past the first or last row widgetAt gives null and the focus stays.
    if (QWidget* target = widgetAt(row + step, spot)) {
        target->setFocus(Qt::OtherFocusReason);
        scroll_.ensureWidgetVisible(target);
    }
}

bool ProgressTableKeys::findFocus(int& row, Spot& spot) const
{
    QWidget* const focused = QApplication::focusWidget();
    QWidget* cell = focused;
    // Climbs from the focused widget to the grid widget's direct child, e.g. from a button in a
    // cell up to the cell.
    while (cell && cell->parentWidget() != grid_.parentWidget())
        cell = cell->parentWidget();
    const int index = cell ? grid_.indexOf(cell) : -1;
    if (index < 0)
        return false;
    int rowSpan = 0;
    int columnSpan = 0;
    grid_.getItemPosition(index, &row, &spot.column, &rowSpan, &columnSpan);
    // A focus on something inside the cell, such as its button, is noted so the next row's button
    // gets it too.
    spot.onButton = focused != cell;
    return true;
}

QWidget* ProgressTableKeys::widgetAt(int row, Spot spot) const
{
    // A row outside the grid yields no widget.
    QLayoutItem* item = row >= 0 && row < grid_.rowCount() ? grid_.itemAtPosition(row, spot.column) : nullptr;
    QWidget* cell = item ? item->widget() : nullptr;
    if (cell && spot.onButton) {
        // The header of the Show column holds no button: the focus goes to the cell.
        if (auto* button = cell->findChild<QAbstractButton*>())
            return button;
    }
    return cell;
}

}  // namespace tavrinex
