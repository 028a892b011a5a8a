/*
 * Builds a focusable push button whose style sheet draws a rounded card border that thickens to
 * the highlight colour on focus, and runs the given callback on each click.
 */
#include "core/util/dialogs/action_button.h"

namespace tavrinex {

ActionButton::ActionButton(const QString& label, std::function<void()> onPressed, QWidget* parent)
    : QPushButton(label, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(mid); border-radius: 4px;"
                                 " padding: 8px 20px; background-color: palette(base); }"
                                 "QPushButton:focus { border: 2px solid palette(highlight); }"));
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        // An empty callback makes the click do nothing.
        if (onPressed)
            onPressed();
    });
}

}  // namespace tavrinex
