/*
 * Spreads added rows over child block widgets of at most 64 rows each, stacked in a gapless
 * column. blockForNextRow opens a new block when there is none or the current one is full, and
 * placeInBlock adds the row and counts it. addRow calls them in that order; for example, the 65th
 * row starts the second block.
 */
#include "home/presentation/view/components/row_column.h"

#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int rowsPerBlock = 64;

QVBoxLayout* gaplessColumn(QWidget& widget)
{
    auto* column = new QVBoxLayout(&widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

}  // namespace

RowColumn::RowColumn(QWidget* parent) : QWidget(parent), blocks_(gaplessColumn(*this)) {}

QWidget& RowColumn::blockForNextRow()
{
    if (!block_ || rowsInBlock_ == rowsPerBlock) {
        block_ = new QWidget(this);
        gaplessColumn(*block_);
        blocks_->addWidget(block_);
        rowsInBlock_ = 0;
    }
    return *block_;
}

void RowColumn::placeInBlock(QWidget& row)
{
    block_->layout()->addWidget(&row);
    ++rowsInBlock_;
}

}  // namespace tavrinex
