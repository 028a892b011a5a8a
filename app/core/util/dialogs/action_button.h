#pragma once

#include <QPushButton>

#include <functional>

namespace tavrinex {

// The card-style button of forms and dialogs: a click, Space or Enter (letEnterPressButtons)
// runs onPressed.
class ActionButton final : public QPushButton {
public:
    ActionButton(const QString& label, std::function<void()> onPressed, QWidget* parent = nullptr);
};

}  // namespace tavrinex
