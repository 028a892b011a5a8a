#pragma once

#include <QPushButton>

#include <functional>

namespace tavrinex {

// The welcome screen's START: green while it has the focus, grey otherwise, and a focus action
// until it becomes the plain green button. Activating it does nothing; Enter acts through the
// screen's key handler.
class ColorChangingButton final : public QPushButton {
public:
    using FocusAction = std::function<void(bool hasFocus)>;

    ColorChangingButton(FocusAction onFocusChanged, QWidget* parent = nullptr);

    // From now on a plain green button without a focus action.
    void becomePlain();
    bool isFocused() const { return isFocused_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintState();

    FocusAction onFocusChanged_;
    bool isFocused_ = false;
    bool plain_ = false;
};

}  // namespace tavrinex
