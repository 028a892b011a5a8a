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

// Whether the widget or one of its ancestors is hidden from the screen reader.
bool isHiddenFromScreenReader(const QWidget& widget);

}  // namespace tavrinex
