/*
 * Maps the window-manager calls onto the top-level window that holds the root widget; once that
 * widget is gone, each call does nothing or returns empty bounds.
 */
#include "platform/qt_window_manager.h"

namespace tavrinex {

WindowBounds QtWindowManager::bounds() const
{
    QWidget* shown = window();
    if (!shown)
        return {};
    // geometry() leaves out the window frame that the system draws.
    const QRect frame = shown->geometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void QtWindowManager::setMinimumSize(int width, int height)
{
    if (QWidget* shown = window())
        shown->setMinimumSize(width, height);
}

void QtWindowManager::setSize(int width, int height)
{
    if (QWidget* shown = window())
        shown->resize(width, height);
}

}  // namespace tavrinex
