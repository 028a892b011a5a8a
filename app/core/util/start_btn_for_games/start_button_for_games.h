#pragma once

#include <QPushButton>

#include <functional>

namespace tavrinex {

// A game's START: green while it has the focus and grey otherwise, prompting on every focus
// gain; Enter, Space (letEnterPressButtons) or a click starts the game.
class StartButtonForGames final : public QPushButton {
public:
    StartButtonForGames(std::function<void()> onStartPressed, std::function<void()> onStartFocused,
                        QWidget* parent = nullptr);

    bool isFocused() const { return isFocused_; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintState();

    std::function<void()> onStartPressed_;
    std::function<void()> onStartFocused_;
    bool isFocused_ = false;
};

}  // namespace tavrinex
