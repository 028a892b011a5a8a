/*
 * Builds the contact dialog: margins and logo sized as fractions of the top window, the contact
 * text as the focus target, and an OK button that pops the navigator. Enter pressed on the text
 * presses OK through letEnterOnMessagePress. show pushes it as a non-dismissible dialog route with
 * a fixed look, leaving OK as the way out.
 */
#include "home/presentation/view/account_screens/contact_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/enter_presses_buttons.h"
#include "home/presentation/view/components/asset_picture.h"
#include "platform/screen_reader_hiding.h"

#include <QVBoxLayout>

namespace tavrinex {

ContactDialog::ContactDialog(const QString& contactText, Navigator& navigator)
{
    setWindowTitle(QStringLiteral("Contact Us"));  // the dialog's name; its text takes the focus
    QPalette blackText = palette();
    blackText.setColor(QPalette::PlaceholderText, Qt::black);
    setPalette(blackText);

    // Without a top widget the size is empty, so margins and logo come out 0 by 0. Example: a 1000
    // by 800 window gives 20 by 16 margins and a 120 by 96 logo.
    const QSize window = navigator.topWidget() ? navigator.topWidget()->window()->size() : QSize();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(qRound(0.02 * window.width()), qRound(0.02 * window.height()),
                               qRound(0.02 * window.width()), qRound(0.02 * window.height()));
    // A picture that cannot be loaded is left out and the layout goes on without it.
    if (QLabel* logo = assetPicture(QStringLiteral("images/dovrel_tavrin_logo_v1.png"))) {
        logo->setFixedSize(qRound(0.12 * window.width()), qRound(0.12 * window.height()));
        hideFromScreenReader(*logo);  // decoration: the text below says who made the program
        column->addWidget(logo, 0, Qt::AlignCenter);
    }
    auto* text = new AnnouncementField(contactText, 20, 8, this);
    column->addWidget(text);
    setFocusProxy(text);

    auto* okay = new ActionButton(QStringLiteral("OK"), [&navigator] { navigator.pop(); }, this);
    okay->setStyleSheet(QStringLiteral("QPushButton { background-color: white; color: black; padding: 8px; }"
                                       "QPushButton:focus { border: 2px solid palette(highlight); }"));
    column->addWidget(okay);
    letEnterOnMessagePress(*text, *okay);
}

void ContactDialog::show(Navigator& navigator, const QString& contactText)
{
    const DialogLook look{.background = QColor(0xFFB9F6CA), .cornerRadius = 20, .widthFraction = 0.3, .dismissible = false};
    // contactText is captured by value and navigator by reference, so the navigator must outlive
    // the route.
    navigator.push(dialogRoute(
        [&navigator, contactText] { return std::make_unique<ContactDialog>(contactText, navigator); }, look, navigator));
}

}  // namespace tavrinex
