/*
 * Builds a vertical-ellipsis tool button that opens its menu at once, holding the first entry of
 * Constants::menuItemList. Choosing an item whose text is "accessibility option", ignoring case,
 * opens the display-theme dialog through the installed ThemeDialogOpener.
 */
#include "core/util/dialogs/customized_popup_menu_button.h"

#include "core/util/dialogs/theme_dialog_opener.h"
#include "core/util/session/constant.h"
#include "platform/diagnostic_log.h"

#include <QMenu>

namespace tavrinex {

CustomizedPopupMenuButton::CustomizedPopupMenuButton(Navigator& navigator, FontColorThemeController& theme,
                                                     TextToSpeechFactory& speech, QWidget* parent)
    : QToolButton(parent)
{
    setText(QStringLiteral("\u22EE"));
    setAccessibleName(QStringLiteral("Show menu"));
    setPopupMode(QToolButton::InstantPopup);
    setFocusPolicy(Qt::StrongFocus);

    auto* menu = new QMenu(this);
    QAction* item = menu->addAction(Constants::menuItemList.first());
    item->setParent(menu);
    setMenu(menu);
    // The navigator, theme controller and speech factory are captured by reference, so they must
    // outlive the button and its menu.
    connect(menu, &QMenu::triggered, this, [&navigator, &theme, &speech](QAction* chosen) {
        if (chosen->text().toLower() != QLatin1String("accessibility option"))
            return;
        // Nothing may leave a Qt signal handler.
        try {
            ThemeDialogOpener::installed().open(navigator, theme, speech);
        } catch (const std::exception& error) {
            logDeveloper(QStringLiteral("Cannot open the display-theme dialog: ") + QString::fromUtf8(error.what()));
        }
    });
}

}  // namespace tavrinex
