/*
 * Makes, fills and focuses the red line a form uses to say why it refused. The line starts hidden
 * and is shown only while it has text.
 */
#include "core/util/dialogs/refusal_line.h"

#include "core/util/dialogs/announcement_field.h"

namespace tavrinex {

AnnouncementField* refusalLine(QWidget* parent)
{
    auto* line = new AnnouncementField(QString(), 12, 2, parent);
    QPalette red = line->palette();
    red.setColor(QPalette::PlaceholderText, Qt::red);
    line->setPalette(red);
    line->hide();
    return line;
}

void showRefusal(AnnouncementField& line, const QString& text)
{
    line.setAnnouncement(text);
    line.setVisible(!text.isEmpty());
}

void announceRefusal(AnnouncementField& line)
{
    // isVisibleTo the parent checks the line's own shown state, so this works before the form is
    // on screen; a hidden line gets no focus.
    if (line.isVisibleTo(line.parentWidget()))
        line.setFocus(Qt::OtherFocusReason);
}

}  // namespace tavrinex
