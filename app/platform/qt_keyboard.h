#pragma once

#include "platform/keyboard.h"

#include <QObject>

#include <optional>

class QKeyEvent;

namespace tavrinex {

// The key event of a Qt key event, named by its physical key (the native scan code), so that the
// active layout and Qt's key code play no part. Nothing for the releases of key auto-repeat,
// which the learner did not make.
std::optional<KeyEvent> translateKeyEvent(const QKeyEvent& event);

// Receives the key events of every window of the application.
class QtKeyboard final : public QObject, public Keyboard {
public:
    QtKeyboard();
    ~QtKeyboard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavrinex
