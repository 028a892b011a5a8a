#pragma once

class QAbstractButton;
class QWidget;

namespace tavrinex {

// Enter (either key, not held down) presses the push or tool button it reaches, as Space does:
// Qt lets Enter press a button only inside its own dialog class, which the program's dialogs
// and screens are not, so a learner who pressed Enter on a bar button heard nothing happen.
// One filter for the whole application; installing it again keeps the one installed.
void letEnterPressButtons();

// Enter on `message` (an alert's text, where the focus rests) presses `button`, its only button.
void letEnterOnMessagePress(QWidget& message, QAbstractButton& button);

}  // namespace tavrinex
