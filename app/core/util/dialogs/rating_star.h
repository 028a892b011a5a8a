#pragma once

#include "core/util/dialogs/star_rating.h"

#include <QWidget>

namespace tavrinex {

// A score in per cent as five amber stars with half stars. A click shows the clicked rating and
// prints the score's rating and the clicked one to standard output; nothing is stored. The
// screen reader hears the stars shown, "2.5 of 5 stars".
class RatingStar final : public QWidget {
public:
    static constexpr int starSize = 40;
    static constexpr int starGap = 4;

    explicit RatingStar(double percentage, QWidget* parent = nullptr);

    double shownRating() const { return shownRating_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showRating(double rating);

    double percentage_;
    double shownRating_ = 0.0;
};

}  // namespace tavrinex
