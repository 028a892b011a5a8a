#pragma once

namespace tavrinex {

// Puts itself in front of whatever receives Qt's accessibility events (the screen reader's
// bridge, or a handler installed before) and corrects what Qt 6.4 would tell it:
// - a field showing a mask (a hidden password) tells its text changes as that mask; Qt puts
//   the typed characters themselves into the events, so the secret reached the screen reader;
// - a caret move of a widget without the keyboard focus is dropped: a field sends one when its
//   text is first set, while its screen is built, and Orca, still catching up when the focus
//   arrived, took that caret move for the focus and then left the focus itself unsaid;
// - a closed drop-down whose value an arrow key changed also tells the chosen row as focused:
//   Qt tells the change as a name change and a selection change of the box, and Orca ignores
//   both for a closed combo box, so the learner heard nothing of the new value.
// Installing it again keeps the one installed.
void correctAccessibilityEvents();

}  // namespace tavrinex
