// Checks of the Win32 host window against a fake engine. Cross-built with mingw-w64 on Linux;
// runs on Windows (or under wine). Prints each failure and exits non-zero when any fails.
#include "engine_window.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace tavrinex::host;
using namespace tavrinex::host::win32;

namespace {

// Counted by check; main turns it into the exit code.
int failures = 0;

// Prints the failed description and carries on, so one run reports every failure.
void check(bool condition, const char* what)
{
    if (!condition) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

struct FakeView final : EngineView {
    HWND window = nullptr;
    HWND nativeWindow() const override { return window; }
};

// Shared by reference with every controller the engine makes, so it outlives a released controller
// and the test can read released and the plugin list afterwards.
struct FakeEngineState {
    std::vector<std::string> plugins;
    std::function<void()> nextFrame;
    // Zero means the engine takes no message.
    UINT messageTheEngineTakes = 0;
    bool released = false;
    bool storageFailed = false;
};

// Serves both as the view controller and as its engine; engine() returns this same object.
class FakeViewController final : public ViewController, public Engine {
public:
    FakeViewController(FakeEngineState& state, int width, int height, bool withView) : state_(state)
    {
        // A message-only STATIC window of the requested size; without it the view stays null,
        // view() returns nullptr, and window creation fails.
        if (withView)
            view_.window = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                           HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~FakeViewController() override { state_.released = true; }

    Engine* engine() override { return this; }
    bool storageFailed() const override { return state_.storageFailed; }
    EngineView* view() override { return view_.window ? &view_ : nullptr; }
    void forceRedraw() override {}
    // Returns 42 for the chosen message and nothing otherwise, leaving other messages to the
    // window's own handling.
    std::optional<LRESULT> handleTopLevelWindowMessage(HWND, UINT message, WPARAM, LPARAM) override
    {
        if (state_.messageTheEngineTakes != 0 && message == state_.messageTheEngineTakes)
            return 42;
        return std::nullopt;
    }
    void registerPlugin(std::string_view name) override { state_.plugins.emplace_back(name); }
    // Stored so the test can call it and act as the engine's first frame.
    void setNextFrameCallback(std::function<void()> callback) override { state_.nextFrame = std::move(callback); }
    void reloadSystemFonts() override {}

private:
    FakeEngineState& state_;
    FakeView view_;
};

class FakeDesktopEngine final : public DesktopEngine {
public:
    unsigned dpi = 96;
    bool withView = true;
    FakeEngineState state;

    // The same DPI is reported for any monitor.
    unsigned monitorDpi(HMONITOR) override { return dpi; }
    std::unique_ptr<ViewController> createViewController(int width, int height, const EngineProject&) override
    {
        return std::make_unique<FakeViewController>(state, width, height, withView);
    }
    void resynchroniseOutputStreams() override {}
};

RECT outerRect(HWND window)
{
    RECT rect{};
    // The outer rectangle, frame included; it stays zeroed if the call fails.
    GetWindowRect(window, &rect);
    return rect;
}

// Expects the window to stay hidden until the first-frame callback runs, to be shown by it, and to
// have registered every platform plugin.
void checkPlacementAndFirstFrame(unsigned dpi, RECT expected)
{
    FakeDesktopEngine engine;
    engine.dpi = dpi;
    EngineWindow window(engine, EngineProject{});
    check(window.createWindow(L"Tavrinex", kInitialWindowRect), "window is created");
    const RECT rect = outerRect(window.handle());
    check(rect.left == expected.left && rect.top == expected.top && rect.right == expected.right &&
              rect.bottom == expected.bottom,
          "outer rectangle is the scaled one");
    check(!IsWindowVisible(window.handle()), "hidden before the first frame");
    check(engine.state.nextFrame != nullptr, "first-frame callback set");
    if (engine.state.nextFrame)
        engine.state.nextFrame();
    check(IsWindowVisible(window.handle()), "shown after the first frame");
    check(engine.state.plugins.size() == kPlatformPluginOrder.size(), "every plugin registered");
}

void checkEngineSeesMessagesFirst()
{
    FakeDesktopEngine engine;
    engine.state.messageTheEngineTakes = WM_USER + 7;
    EngineWindow window(engine, EngineProject{});
    window.createWindow(L"Tavrinex", kInitialWindowRect);
    // SendMessageW runs the window procedure at once, so 42 shows the engine's result is returned
    // in place of the window's own handling.
    check(SendMessageW(window.handle(), WM_USER + 7, 0, 0) == 42, "engine's result is returned");
}

void checkFailuresAndQuit()
{
    FakeDesktopEngine engine;
    engine.withView = false;
    {
        EngineWindow window(engine, EngineProject{});
        // Plugins stay unregistered when there is no view, so registration happens only after the
        // view has been found.
        check(!window.createWindow(L"Tavrinex", kInitialWindowRect), "no view: creation fails");
        check(engine.state.plugins.empty(), "no view: plugins not registered");
    }

    FakeDesktopEngine working;
    EngineWindow window(working, EngineProject{});
    window.createWindow(L"Tavrinex", kInitialWindowRect);
    window.setQuitWhenClosed(true);
    check(!window.storageFailed(), "no storage failure reported by default");
    // Set after creation and just before destruction, so the true result afterwards shows the flag
    // is read as the controller is released, not at creation.
    working.state.storageFailed = true;
    DestroyWindow(window.handle());
    check(working.state.released, "destroying the window releases the engine");
    check(window.storageFailed(), "the engine's storage failure is kept after it is released");
    MSG message;
    bool quit = false;
    // Removes every queued message without dispatching it, looking for the WM_QUIT that closing
    // the window posts because of setQuitWhenClosed(true).
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            quit = true;
    }
    check(quit, "closing posts the quit message");
}

}  // namespace

int main()
{
    // Each outer rectangle is the scaled one: at 120 DPI the left and top become 12, the right 12
    // + 1600 = 1612 and the bottom 12 + 900 = 912.
    checkPlacementAndFirstFrame(96, RECT{10, 10, 1290, 730});
    checkPlacementAndFirstFrame(120, RECT{12, 12, 1612, 912});
    checkPlacementAndFirstFrame(144, RECT{15, 15, 1935, 1095});
    checkEngineSeesMessagesFirst();
    checkFailuresAndQuit();
    std::printf("%s\n", failures == 0 ? "win32 host checks passed" : "win32 host checks failed");
    // Exits with 1 when any check failed, 0 otherwise.
    return failures == 0 ? 0 : 1;
}
