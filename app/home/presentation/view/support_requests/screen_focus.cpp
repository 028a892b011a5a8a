/*
 * Tracks a screen's focus through its focus proxy. Every focus change onto a descendant of the
 * screen makes that widget the proxy, so focusing the screen again returns to it. offer and move
 * set the proxy, and they focus the widget only while the screen is the navigator's top widget.
 * release sends the focus back to the resting widget.
 */
#include "home/presentation/view/support_requests/screen_focus.h"

#include "platform/navigator.h"

#include <QApplication>
#include <QWidget>

namespace tavrinex {

ScreenFocus::ScreenFocus(QWidget& screen, Navigator& navigator, QWidget& resting)
    : screen_(screen), navigator_(navigator), resting_(resting)
{
    screen_.setFocusProxy(&resting);
    changes_ = QObject::connect(qApp, &QApplication::focusChanged, &screen, [this](QWidget*, QWidget* now) {
        if (now && now != screen_.focusProxy() && screen_.isAncestorOf(now))
            screen_.setFocusProxy(now);
    });
}

// The focus leaves the children while QWidget takes them down, after the screen's class is gone.
ScreenFocus::~ScreenFocus() { QObject::disconnect(changes_); }

void ScreenFocus::offer(QWidget* target)
{
    const QWidget* holder = screen_.focusProxy();
    // Example: the proxy is a visible description box, so offer(search) does nothing; if the proxy
    // is the resting title, the search takes the focus.
    if (holder && holder != target && holder != &resting_ && holder->isVisibleTo(&screen_) && screen_.isAncestorOf(holder))
        return;
    move(target);
}

void ScreenFocus::release(QWidget& leaving)
{
    const auto inside = [&leaving](const QWidget* widget) {
        return widget && (widget == &leaving || leaving.isAncestorOf(widget));
    };
    // Nothing changes unless the proxy or the actual focus is `leaving` or lies inside it.
    if (!inside(screen_.focusProxy()) && !inside(QApplication::focusWidget()))
        return;
    screen_.setFocusProxy(&resting_);
    if (inside(QApplication::focusWidget()))
        resting_.setFocus(Qt::OtherFocusReason);
}

void ScreenFocus::move(QWidget* target)
{
    screen_.setFocusProxy(target);
    if (navigator_.topWidget() == &screen_)
        target->setFocus(Qt::OtherFocusReason);
}

}  // namespace tavrinex
