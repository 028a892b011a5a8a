/*
 * Keeps the START button's colour in step with its focus. The focus handlers record isFocused_,
 * repaint and, on gaining focus, call the focus action. After becomePlain, both handlers stop at
 * their early return and the button stays green.
 */
#include "home/presentation/view/components/color_changing_button.h"

namespace tavrinex {

ColorChangingButton::ColorChangingButton(FocusAction onFocusChanged, QWidget* parent)
    : QPushButton(QStringLiteral("START"), parent), onFocusChanged_(std::move(onFocusChanged))
{
    // Only Tab gives the button the focus; a click does not.
    setFocusPolicy(Qt::TabFocus);
    paintState();
}

void ColorChangingButton::becomePlain()
{
    plain_ = true;
    paintState();
}

void ColorChangingButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    // Once the button is plain, isFocused_ keeps its last value and the action never fires again.
    if (plain_)
        return;
    isFocused_ = true;
    paintState();
    if (onFocusChanged_)
        onFocusChanged_(true);
}

void ColorChangingButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    if (plain_)
        return;
    isFocused_ = false;
    paintState();
}

void ColorChangingButton::paintState()
{
    const bool green = plain_ || isFocused_;
    setStyleSheet(green ? QStringLiteral("QPushButton { background: #2e7d32; color: white; padding: 8px 24px; }")
                        : QStringLiteral("QPushButton { background: #9e9e9e; color: white; padding: 8px 24px; }"));
}

}  // namespace tavrinex
