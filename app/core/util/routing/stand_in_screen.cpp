/*
 * Makes a page named after the screen, with that name in a centred announcement field that
 * receives the page's focus.
 */
#include "core/util/routing/stand_in_screen.h"

#include "core/util/dialogs/announcement_field.h"

#include <QVBoxLayout>

namespace tavrinex {

StandInScreen::StandInScreen(const QString& screenName, QWidget* parent) : QWidget(parent)
{
    setObjectName(screenName);
    auto* name = new AnnouncementField(screenName, 0, 1, this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(name, 0, Qt::AlignCenter);
    setFocusProxy(name);
}

}  // namespace tavrinex
