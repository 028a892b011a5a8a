#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QScrollArea;

namespace tavrinex {

class NextPageWatch;

// Up and Down in the progress table move the focus to the row above or below in the same
// column, as the lesson list's arrows move between its rows: the header row is the table's first
// row, and at either end the focus stays where it is. In the Show column the focus goes from
// button to button, or from cell to cell. Down on the last row while more pages wait goes to the
// loading row, which asks for the next page as Tab there does; the page's first row then takes
// the focus in the column Down came from (landing()).
class ProgressTableKeys final : public QObject {
public:
    // Where in a row the focus goes on.
    struct Spot {
        int column = 0;
        bool onButton = false;
    };

    // Takes the keys the cells of grid (in scroll) leave to the table; lives as long as the table.
    // A button moves the focus on with the arrows itself: it is watched too (watch()).
    ProgressTableKeys(QScrollArea& scroll, QGridLayout& grid, NextPageWatch& nextPage);
    void watch(QWidget& button) { button.installEventFilter(this); }

    // Where the learner on the loading row goes on in the first row that joins: the column Down
    // came from, or the first cell when Tab led there.
    Spot landing() const { return landing_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void move(int step);
    // The grid row and spot of the cell holding the focus, if the focus is in the table.
    bool findFocus(int& row, Spot& spot) const;
    QWidget* widgetAt(int row, Spot spot) const;

    QScrollArea& scroll_;
    QGridLayout& grid_;
    NextPageWatch& nextPage_;
    Spot landing_;
    QPointer<QWidget> landingFrom_;
};

}  // namespace tavrinex
