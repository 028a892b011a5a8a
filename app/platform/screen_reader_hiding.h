#pragma once

class QWidget;

namespace tavrinex {

// For content the program speaks itself (a screen, a list that says its rows, a percentage): the
// screen reader must say nothing of it, or the learner hears two voices at once. The widget and
// everything inside it are told to the screen reader as silent elements: an empty name, no
// description, value, text, relations or actions, and the role Client (AT-SPI "filler"). One
// that has the keyboard focus reports itself focusable and focused, so the screen reader finds
// the focused element and has nothing to say of it: not as a screen opens on it, not when the
// focus comes back to it from a screen or dialog above, not while the focus moves inside. The
// keyboard focus and the keys are untouched. Mark the widget right after building it; interfaces
// made for it and its children before are dropped, as are those of widgets that come in later.
void hideFromScreenReader(QWidget& widget);

// Whether the widget or one of its ancestors is hidden from the screen reader.
bool isHiddenFromScreenReader(const QWidget& widget);

}  // namespace tavrinex
