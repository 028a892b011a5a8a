/*
 * Shows a status as a focusable coloured label. The accessible name is the same status text, and
 * the background colour comes from getButtonTextColor(status). The :focus rule draws the highlight
 * border when the chip takes the focus.
 */
#include "home/presentation/view/support_requests/status_chip.h"

#include "home/presentation/logic/support_requests/support_request_texts.h"

namespace tavrinex {

StatusChip::StatusChip(const QString& status, QWidget* parent) : QLabel(status, parent)
{
    setObjectName(QStringLiteral("StatusChip"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(status);
    setStyleSheet(QStringLiteral("QLabel { color: white; font-weight: bold; background: %1; border: 1px solid grey;"
                                 " border-radius: 8px; padding: 2px 8px; }"
                                 "QLabel:focus { border: 2px solid palette(highlight); }")
                      .arg(getButtonTextColor(status).name()));
}

}  // namespace tavrinex
