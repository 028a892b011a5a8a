/*
 * A focusable, word-wrapped label with a highlight border while focused, which runs its onFocus
 * callback each time it gains the focus.
 */
#include "home/presentation/view/progress_list/announced_cell.h"

namespace tavrinex {

AnnouncedCell::AnnouncedCell(const QString& text, std::function<void()> onFocus, QWidget* parent)
    : QLabel(text, parent), onFocus_(std::move(onFocus))
{
    setFocusPolicy(Qt::StrongFocus);
    setWordWrap(true);
    setMargin(6);
    setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid palette(highlight); }"));
}

void AnnouncedCell::focusInEvent(QFocusEvent* event)
{
    // The base handler runs first, so the cell already holds the focus when the announcement runs.
    QLabel::focusInEvent(event);
    onFocus_();
}

}  // namespace tavrinex
