#pragma once

#include <QWidget>

#include <utility>

class QVBoxLayout;

namespace tavrinex {

// A column of many rows one below the other without gaps, filled before it is shown and laid out
// once as it is shown. Qt's first paint after widgets are shown compares each of them with all
// its later siblings, so thousands of rows side by side would come on screen in time growing with
// the square of their number; the column keeps them in blocks of a few dozen instead.
class RowColumn final : public QWidget {
public:
    explicit RowColumn(QWidget* parent = nullptr);

    // Makes a row below the others: the row's constructor takes the arguments and then its parent.
    template <typename Row, typename... Arguments>
    Row* addRow(Arguments&&... arguments)
    {
        QWidget& block = blockForNextRow();
        auto* row = new Row(std::forward<Arguments>(arguments)..., &block);
        placeInBlock(*row);
        return row;
    }

private:
    QWidget& blockForNextRow();
    void placeInBlock(QWidget& row);

    QVBoxLayout* blocks_;
    QWidget* block_ = nullptr;
    int rowsInBlock_ = 0;
};

}  // namespace tavrinex
