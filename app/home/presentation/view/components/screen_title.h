#pragma once

#include <QLabel>

namespace tavrinex {

// The title a screen opens on when the program speaks the rest itself: plain text the screen
// reader names by the title and reports as a label, which takes the focus so the screen reader
// reads it once as the screen opens.
class ScreenTitle final : public QLabel {
public:
    explicit ScreenTitle(const QString& title, QWidget* parent = nullptr);
};

}  // namespace tavrinex
