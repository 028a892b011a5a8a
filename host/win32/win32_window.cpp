/*
 * Base of the Win32 host window. It registers a shared window class and creates the window at the
 * DPI of its monitor. Messages are routed to the object stored at WM_NCCREATE. A child content
 * window is kept filling the client area, and the title bar follows the system's light or dark
 * setting. Subclasses hook in through windowCreated, handleMessage and windowDestroying. The class
 * is registered on first creation and unregistered once no Win32Window object is left.
 */
#include "win32_window.h"

#include "common/title_bar_theme.h"

#include <dwmapi.h>

namespace tavrinex::host::win32 {
namespace {

constexpr const wchar_t* kWindowClassName = L"TAVRINEX_HOST_WINDOW";
constexpr int kIconResource = 101;
constexpr DWORD kImmersiveDarkModeAttribute = 20;

// Counts Win32Window objects, not native windows; the destructor lowers it before destroy, so the
// last one to go unregisters the class.
int liveWindowCount = 0;

// Registers the window class on first use and unregisters it when the last window goes.
class WindowClassRegistrar {
public:
    static WindowClassRegistrar& instance()
    {
        static WindowClassRegistrar registrar;
        return registrar;
    }

    const wchar_t* classNameRegistered()
    {
        if (!registered_) {
            WNDCLASSW windowClass{};
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = Win32Window::windowProcedure;
            windowClass.cbClsExtra = 0;
            windowClass.cbWndExtra = 0;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            // No background brush, so the system paints no background of its own.
            windowClass.hbrBackground = nullptr;
            windowClass.lpszMenuName = nullptr;
            windowClass.lpszClassName = kWindowClassName;
            RegisterClassW(&windowClass);
            registered_ = true;
        }
        return kWindowClassName;
    }

    void unregisterWhenNoWindowIsLeft()
    {
        if (liveWindowCount != 0)
            return;
        UnregisterClassW(kWindowClassName, nullptr);
        registered_ = false;
    }

private:
    bool registered_ = false;
};

void enableNonClientDpiScaling(HWND window)
{
    // Looked up at run time, so a User32 without the function is simply skipped.
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScaling = BOOL(WINAPI*)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

}  // namespace

Win32Window::Win32Window(DesktopEngine& engine) : engine_(engine) { ++liveWindowCount; }

Win32Window::~Win32Window()
{
    --liveWindowCount;
    destroy();
}

bool Win32Window::createWindow(const std::wstring& title, const WindowRect& unscaled)
{
    // A second call first tears down the earlier window.
    destroy();
    const wchar_t* className = WindowClassRegistrar::instance().classNameRegistered();

    const POINT origin{unscaled.x, unscaled.y};
    HMONITOR monitor = MonitorFromPoint(origin, MONITOR_DEFAULTTONEAREST);
    // Sizes come from the DPI of the monitor nearest the requested origin, as reported by the
    // engine.
    const WindowRect scaled = scaleForDpi(unscaled, engine_.monitorDpi(monitor));

    HWND window = CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, scaled.x, scaled.y, scaled.width,
                                  scaled.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window)
        return false;
    applySystemTitleBarTheme(window);
    return windowCreated();
}

bool Win32Window::showWindow() { return ShowWindow(windowHandle_, SW_SHOWNORMAL) != 0; }

void Win32Window::attachContentWindow(HWND child)
{
    contentWindow_ = child;
    SetParent(child, windowHandle_);
    const RECT frame = clientRect();
    MoveWindow(child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    SetFocus(child);
}

RECT Win32Window::clientRect() const
{
    RECT frame{};
    GetClientRect(windowHandle_, &frame);
    return frame;
}

void Win32Window::destroy()
{
    // Runs even with no window; DestroyWindow then sends WM_DESTROY, which calls windowDestroying
    // once more, so overrides must bear two calls.
    windowDestroying();
    if (windowHandle_) {
        DestroyWindow(windowHandle_);
        windowHandle_ = nullptr;
    }
    WindowClassRegistrar::instance().unregisterWhenNoWindowIsLeft();
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        // Stored here, so windowCreated and early messages already see the handle before
        // CreateWindowExW returns.
        self->windowHandle_ = window;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handleMessage(window, message, wParam, lParam);
    // Reached by messages sent before WM_NCCREATE, when no object is stored yet.
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Window::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        // Cleared first so a later destroy() does not destroy the window again.
        windowHandle_ = nullptr;
        windowDestroying();
        WindowClassRegistrar::instance().unregisterWhenNoWindowIsLeft();
        // Ends the message loop only for a window asked to quit when closed.
        if (quitWhenClosed_)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        // lParam carries the rectangle Windows suggests for the new DPI; taking it keeps the
        // window's size in step with the new scale.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        // Keeps the content window filling the client area.
        if (contentWindow_) {
            const RECT frame = clientRect();
            MoveWindow(contentWindow_, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                       TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        // Focus goes back to the content window whenever the frame is activated.
        if (contentWindow_)
            SetFocus(contentWindow_);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applySystemTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void Win32Window::applySystemTitleBarTheme(HWND window)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    // A missing or unreadable setting passes nullopt; when darkTitleBarFor returns nothing, the
    // title bar is left as it is.
    const auto dark = darkTitleBarFor(status == ERROR_SUCCESS ? std::optional<std::uint32_t>(value) : std::nullopt);
    if (!dark)
        return;
    const BOOL enableDark = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &enableDark, sizeof(enableDark));
}

}  // namespace tavrinex::host::win32
