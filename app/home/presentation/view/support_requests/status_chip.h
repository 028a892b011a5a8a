#pragma once

#include <QLabel>

namespace tavrinex {

// A request's status exactly as the server sent it, white and bold on its status colour; it
// takes the focus so that the screen reader reads it.
class StatusChip final : public QLabel {
public:
    explicit StatusChip(const QString& status, QWidget* parent = nullptr);
};

}  // namespace tavrinex
