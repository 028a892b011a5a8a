#pragma once

#include <QMetaObject>
#include <QPointer>

class QWidget;

namespace tavrinex {

class Navigator;

// A screen's focus: what asks for it gets it only while nothing on the screen holds it (the
// title the screen opens on counts as nothing), and the screen gets it back where it was when a
// route over it closes (its last focused child is its focus proxy). Targets must be shown.
class ScreenFocus {
public:
    // resting: the screen's title, focused until something else asks.
    ScreenFocus(QWidget& screen, Navigator& navigator, QWidget& resting);
    ~ScreenFocus();

    ScreenFocus(const ScreenFocus&) = delete;
    ScreenFocus& operator=(const ScreenFocus&) = delete;

    // Gives target the focus unless a visible control of the screen has it.
    void offer(QWidget* target);
    // Before `leaving` goes: a focus inside it returns to the title, so what is built next may
    // ask for it (Qt would hand it to the next control in the chain).
    void release(QWidget& leaving);
    // Gives target the focus, now if the screen is on top, else when it is again.
    void move(QWidget* target);

private:
    QWidget& screen_;
    Navigator& navigator_;
    QWidget& resting_;
    QMetaObject::Connection changes_;
};

}  // namespace tavrinex
