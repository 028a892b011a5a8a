#pragma once

#include "win32_window.h"

#include <memory>

namespace tavrinex::host::win32 {

// The window that holds the engine: it creates the engine's view in its client area,
// registers the platform plugins, shows itself after the first frame and lets the engine see
// every window message first.
class EngineWindow final : public Win32Window {
public:
    EngineWindow(DesktopEngine& engine, EngineProject project);
    ~EngineWindow() override;

    // Kept once the engine has shut down with the window.
    bool storageFailed() const { return viewController_ ? viewController_->storageFailed() : storageFailed_; }

protected:
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    bool windowCreated() override;
    void windowDestroying() override;

private:
    EngineProject project_;
    std::unique_ptr<ViewController> viewController_;
    bool storageFailed_ = false;
};

}  // namespace tavrinex::host::win32
