#pragma once

namespace tavrinex {

// The window's place and size in logical pixels.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowBounds&) const = default;
};

// The application's top-level window as the window manager sees it.
class WindowManager {
public:
    virtual ~WindowManager() = default;

    virtual WindowBounds bounds() const = 0;
    virtual void setMinimumSize(int width, int height) = 0;
    virtual void setSize(int width, int height) = 0;
};

}  // namespace tavrinex
