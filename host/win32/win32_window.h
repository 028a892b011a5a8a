#pragma once

#include "common/window_placement.h"
#include "desktop_engine.h"

#include <windows.h>

#include <string>

namespace tavrinex::host::win32 {

// A top-level window scaled to its monitor's DPI, with a title bar that follows the system's
// light or dark setting, routing its messages to an overridable handler.
class Win32Window {
public:
    explicit Win32Window(DesktopEngine& engine);
    virtual ~Win32Window();

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Origin and size in 96-DPI units; the size is the outer window size.
    bool createWindow(const std::wstring& title, const WindowRect& unscaled);
    bool showWindow();
    void setQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
    void attachContentWindow(HWND child);
    RECT clientRect() const;
    void destroy();
    HWND handle() const { return windowHandle_; }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static void applySystemTitleBarTheme(HWND window);

protected:
    virtual LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool windowCreated() { return true; }
    virtual void windowDestroying() {}

    DesktopEngine& desktopEngine() { return engine_; }

private:
    DesktopEngine& engine_;
    bool quitWhenClosed_ = false;
    HWND windowHandle_ = nullptr;
    HWND contentWindow_ = nullptr;
};

}  // namespace tavrinex::host::win32
