/*
 * A push button that runs one callback when pressed and another each time it gains focus. The
 * focus events keep isFocused_ current and paintState restyles the border from it, green with
 * focus and grey without.
 */
#include "core/util/start_btn_for_games/start_button_for_games.h"

namespace tavrinex {

StartButtonForGames::StartButtonForGames(std::function<void()> onStartPressed, std::function<void()> onStartFocused,
                                         QWidget* parent)
    : QPushButton(QStringLiteral("START"), parent),
      onStartPressed_(std::move(onStartPressed)),
      onStartFocused_(std::move(onStartFocused))
{
    // StrongFocus lets both Tab and a click give focus, so the focus prompt runs either way.
    setFocusPolicy(Qt::StrongFocus);
    // The callback is checked first, so an empty std::function may be passed and a press then does
    // nothing.
    connect(this, &QPushButton::clicked, this, [this] {
        if (onStartPressed_)
            onStartPressed_();
    });
    // isFocused_ starts false, so the button first shows the grey border.
    paintState();
}

void StartButtonForGames::focusInEvent(QFocusEvent* event)
{
    // The flag is set and the button repainted before the callback runs, so the callback already
    // sees isFocused() as true.
    QPushButton::focusInEvent(event);
    isFocused_ = true;
    paintState();
    if (onStartFocused_)
        onStartFocused_();
}

void StartButtonForGames::focusOutEvent(QFocusEvent* event)
{
    // Losing focus only repaints; no callback runs.
    QPushButton::focusOutEvent(event);
    isFocused_ = false;
    paintState();
}

void StartButtonForGames::paintState()
{
    setStyleSheet(isFocused_
                      ? QStringLiteral("QPushButton { background: #e0e0e0; color: #212121; border: 4px solid #2e7d32;"
                                       " padding: 8px 24px; }")
                      : QStringLiteral("QPushButton { background: #e0e0e0; color: #212121; border: 4px solid #9e9e9e;"
                                       " padding: 8px 24px; }"));
}

}  // namespace tavrinex
