/*
 * Builds the non-dismissible dialog route for the too-many-attempts message. Its content comes
 * from a replaceable builder. The default builder makes the panel here, which shows the bold
 * message, passes its focus to that message, and pops with true on "Ok" or on an Escape release
 * while the focus sits inside it.
 */
#include "core/util/dialogs/too_many_attempts_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/keys/named_keys.h"
#include "core/util/routing/screen_builder_slot.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

class TooManyAttemptsPanel final : public QWidget {
public:
    TooManyAttemptsPanel(Navigator& navigator, Keyboard& keyboard) : navigator_(navigator)
    {
        setWindowTitle(tooManyAttemptsMessage);
        auto* message = new AnnouncementField(tooManyAttemptsMessage, 20, 2, this);
        QFont bold = message->font();
        bold.setBold(true);
        message->setFont(bold);
        // Focus given to the panel goes on to the message.
        setFocusProxy(message);
        auto* ok = new QPushButton(QStringLiteral("Ok"), this);
        connect(ok, &QPushButton::clicked, this, [this] { navigator_.pop(true); });
        auto* column = new QVBoxLayout(this);
        column->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
        column->addWidget(ok, 0, Qt::AlignCenter);
        escapeListener_ = keyboard.addHandler([this](const KeyEvent& event) {
            // The key code is compared as decimal text with named_keys::escape.
            if (event.type == KeyEvent::Type::Up && QString::number(event.logicalKey) == named_keys::escape && hasFocusWithin())
                navigator_.pop(true);
        });
    }

private:
    // The keyboard reaches every screen; only the panel holding the focus answers it, and a
    // popped panel no longer holds it.
    bool hasFocusWithin() const
    {
        const QWidget* focused = QApplication::focusWidget();
        return isVisible() && focused && (focused == this || isAncestorOf(focused));
    }

    Navigator& navigator_;
    // Held for the panel's lifetime, because the handler it belongs to captures this.
    Subscription escapeListener_;
};

ScreenBuilderSlot<Navigator&, Keyboard&>& builderSlot()
{
    static ScreenBuilderSlot<Navigator&, Keyboard&> slot(
        [](Navigator& navigator, Keyboard& keyboard) { return std::make_unique<TooManyAttemptsPanel>(navigator, keyboard); });
    return slot;
}

}  // namespace

Route TooManyAttemptsDialog::route(Navigator& navigator, Keyboard& keyboard)
{
    const DialogLook look{.widthFraction = 0.6, .heightFraction = 0.3, .dismissible = false};
    // The builder is copied when the route is made, so a later setBuilder changes only routes made
    // after it; navigator and keyboard are captured by reference and must outlive the route.
    return dialogRoute([build = builderSlot().builder(), &navigator, &keyboard] { return build(navigator, keyboard); },
                       look, navigator);
}

void TooManyAttemptsDialog::setBuilder(Builder builder) { builderSlot().set(std::move(builder)); }

}  // namespace tavrinex
