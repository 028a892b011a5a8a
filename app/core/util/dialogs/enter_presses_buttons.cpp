/*
 * Installs, once per application, an event filter on the application that turns a plain Enter or
 * keypad Enter into a click. The button clicked is the receiving widget when it is a push or tool
 * button. Otherwise it is the button that letEnterOnMessagePress tied to the message through a
 * guarded pointer property.
 */
#include "core/util/dialogs/enter_presses_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace tavrinex {
namespace {

// On a message: the button Enter presses there.
const char* const pressedByEnterProperty = "tavrinexEnterPresses";

bool isPlainEnter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

QAbstractButton* buttonPressedByEnterOn(QObject& receiver)
{
    if (qobject_cast<QPushButton*>(&receiver) || qobject_cast<QToolButton*>(&receiver))
        return static_cast<QAbstractButton*>(&receiver);
    const QVariant button = receiver.property(pressedByEnterProperty);
    // The QPointer turns null once the button is destroyed, which yields no button.
    return button.isValid() ? qobject_cast<QAbstractButton*>(button.value<QPointer<QObject>>().data()) : nullptr;
}

class EnterPressesButtons final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isPlainEnter(static_cast<const QKeyEvent&>(*event)))
            return false;
        QAbstractButton* button = buttonPressedByEnterOn(*watched);
        if (!button)
            return false;
        // A held Enter presses once; its repeats go nowhere else either.
        if (!static_cast<const QKeyEvent*>(event)->isAutoRepeat())
            button->click();
        // Returning true consumes the press, so the receiving widget never sees this Enter.
        return true;
    }
};

}  // namespace

void letEnterPressButtons()
{
    static QPointer<QObject> installed;
    QCoreApplication* application = QCoreApplication::instance();
    // If the filter is destroyed with its application, the guarded pointer becomes null, so a
    // later application can install it again.
    if (installed || !application)
        return;
    installed = new EnterPressesButtons(application);
    application->installEventFilter(installed);
}

void letEnterOnMessagePress(QWidget& message, QAbstractButton& button)
{
    message.setProperty(pressedByEnterProperty, QVariant::fromValue(QPointer<QObject>(&button)));
}

}  // namespace tavrinex
