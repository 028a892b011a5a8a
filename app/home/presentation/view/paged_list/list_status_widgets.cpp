/*
 * Builds the two status widgets of a server list: an indeterminate 40 by 20 progress bar named
 * "Loading", and a bold AnnouncementField for the empty and failure texts.
 */
#include "home/presentation/view/paged_list/list_status_widgets.h"

#include "core/util/dialogs/announcement_field.h"

#include <QProgressBar>

namespace tavrinex {

QProgressBar* listSpinner(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    // A range of 0 to 0 makes the bar an indeterminate busy indicator.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(40, 20);
    bar->setAccessibleName(QStringLiteral("Loading"));
    return bar;
}

AnnouncementField* listStatusLine(const QString& text, QWidget* parent)
{
    auto* line = new AnnouncementField(text, 22, 2, parent);
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    return line;
}

}  // namespace tavrinex
