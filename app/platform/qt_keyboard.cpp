#include "platform/qt_keyboard.h"

#include "platform/physical_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tavrinex {

std::optional<KeyEvent> translateKeyEvent(const QKeyEvent& event)
{
    const bool release = event.type() == QEvent::KeyRelease;
    if (release && event.isAutoRepeat())
        return std::nullopt;
    const KeyEvent::Type type = release ? KeyEvent::Type::Up : KeyEvent::Type::Down;
    const bool repeat = !release && event.isAutoRepeat();
    if (const PhysicalKey* key = physicalKeyForNativeScanCode(event.nativeScanCode()))
        return keyEventFor(*key, type, repeat);
    // A key no lesson knows still reaches the handlers, as a key that matches nothing.
    return KeyEvent{.type = type, .repeat = repeat};
}

QtKeyboard::QtKeyboard() { QGuiApplication::instance()->installEventFilter(this); }

QtKeyboard::~QtKeyboard()
{
    if (QCoreApplication* application = QGuiApplication::instance())
        application->removeEventFilter(this);
}

bool QtKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    // A key event reaches its window first and is then passed on to widgets; take it once.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent || !watched->isWindowType())
        return false;
    const auto& qtEvent = static_cast<const QKeyEvent&>(*event);
    if (const std::optional<KeyEvent> translated = translateKeyEvent(qtEvent)) {
        const Qt::KeyboardModifiers modifiers = qtEvent.modifiers();
        deliver(*translated, HeldModifiers{.shift = modifiers.testFlag(Qt::ShiftModifier),
                                           .control = modifiers.testFlag(Qt::ControlModifier)});
    }
    return false;
}

}  // namespace tavrinex
