#pragma once

#include <QLabel>

#include <functional>

namespace tavrinex {

// A table cell that takes the keyboard focus and runs its announcement when it does; the
// screen's own engine speaks it, so the cell says nothing to the screen reader itself.
class AnnouncedCell final : public QLabel {
public:
    AnnouncedCell(const QString& text, std::function<void()> onFocus, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    std::function<void()> onFocus_;
};

}  // namespace tavrinex
