/*
 * Builds a menu with one ActionButton per item. Choosing a button pops the navigator with that
 * item's text. The first button becomes the menu's focus proxy, so focusing the menu focuses it.
 * Up and Down walk the focus chain through the buttons. route wraps the menu in a dialog a quarter
 * as wide as the screen, placed at the top right.
 */
#include "home/presentation/view/lesson_list/more_options_menu.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/session/constant.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace tavrinex {

MoreOptionsMenu::MoreOptionsMenu(Navigator& navigator, const QStringList& items)
{
    setWindowTitle(QStringLiteral("More Options"));
    auto* column = new QVBoxLayout(this);
    for (const QString& item : items) {
        // The item is copied into the callback, but the navigator is held by reference and must
        // outlive the menu.
        auto* entry = new ActionButton(item, [&navigator, item] { navigator.pop(item); }, this);
        column->addWidget(entry);
        if (!focusProxy())
            setFocusProxy(entry);
    }
}

void MoreOptionsMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) {
        // Down moves to the next widget in the focus chain and Up to the previous one.
        focusNextPrevChild(event->key() == Qt::Key_Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

Route MoreOptionsMenu::route(Navigator& navigator, const QStringList& items)
{
    // It sits where the button is, at the top right corner of the list.
    return dialogRoute([&navigator, items] { return std::make_unique<MoreOptionsMenu>(navigator, items); },
                       DialogLook{.widthFraction = 0.25, .placement = Qt::AlignTop | Qt::AlignRight}, navigator);
}

}  // namespace tavrinex
