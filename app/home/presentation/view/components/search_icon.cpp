/*
 * Adds the search picture as the field's leading action. It then finds the tool button Qt made for
 * that action, takes it out of the focus chain and hides it from the screen reader.
 */
#include "home/presentation/view/components/search_icon.h"

#include "home/presentation/view/components/asset_picture.h"
#include "platform/screen_reader_hiding.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace tavrinex {

void showSearchIcon(QLineEdit& field)
{
    QAction* icon = field.addAction(assetIcon(QStringLiteral("images/search.png")), QLineEdit::LeadingPosition);
    for (QObject* shown : icon->associatedObjects()) {
        if (auto* button = qobject_cast<QToolButton*>(shown)) {
            button->setFocusPolicy(Qt::NoFocus);
            hideFromScreenReader(*button);
        }
    }
}

}  // namespace tavrinex
