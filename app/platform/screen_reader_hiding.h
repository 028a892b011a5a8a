#pragma once

class QWidget;

namespace tavrinex {

// For content the program speaks itself (a percentage, a list that reads its rows aloud): the
// screen reader must find nothing there, or the learner hears everything twice. The widget and
// everything inside it report themselves invisible, nameless and childless through Qt's
// accessibility interface, so a screen reader walking the tree finds an empty element and a
// focus change inside it names nothing. Mark the widget before anything is added to it from
// outside; what it already holds is hidden with it.
void hideFromScreenReader(QWidget& widget);

// The same for content the focus moves through (a list whose rows say their names), with the
// screen's title as its stand-in: while the focus is inside the widget the screen reader finds
// the title focused, a plain label, so it names the list as the focus enters and then stays
// quiet, its focus being on the one element, while the program speaks each row. The title keeps
// its place in the focus chain; accessibility events report its focus (see
// correctAccessibilityEvents).
void hideFromScreenReader(QWidget& widget, QWidget& focusStandIn);

// Whether the widget or one of its ancestors is hidden from the screen reader.
bool isHiddenFromScreenReader(const QWidget& widget);

// The element a screen reader is told has the focus while widget has it: the stand-in of the
// hidden content widget is in, else none.
QWidget* focusStandInFor(const QWidget& widget);

}  // namespace tavrinex
