#pragma once

#include <QWidget>

namespace tavrinex {

// The bar at the top of the game screens: no back control, the title at the top right in dark
// text on a light grey box; the full width and 56 pixels high.
class GeneralAppBar final : public QWidget {
public:
    explicit GeneralAppBar(const QString& title, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {QWidget::sizeHint().width(), preferredHeight}; }

    static constexpr int preferredHeight = 56;
};

}  // namespace tavrinex
