#pragma once

// What the Win32 host needs of the engine that runs the application inside its window. On
// Windows the Qt glue implements it; the cross-built check program uses a fake.

#include "common/engine_project.h"
#include "common/platform_plugins.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

namespace tavrinex::host::win32 {

class EngineView {
public:
    virtual ~EngineView() = default;
    virtual HWND nativeWindow() const = 0;
};

class Engine : public PluginRegistrar {
public:
    // Runs once, after the next frame is drawn.
    virtual void setNextFrameCallback(std::function<void()> callback) = 0;
    virtual void reloadSystemFonts() = 0;
};

class ViewController {
public:
    virtual ~ViewController() = default;  // shuts the engine down
    virtual Engine* engine() = 0;
    // Whether the application gave up because it could not store its data.
    virtual bool storageFailed() const = 0;
    virtual EngineView* view() = 0;
    virtual void forceRedraw() = 0;
    // The engine's first look at a top-level window message; a result means it handled it.
    virtual std::optional<LRESULT> handleTopLevelWindowMessage(HWND window, UINT message, WPARAM wParam,
                                                               LPARAM lParam) = 0;
};

class DesktopEngine {
public:
    virtual ~DesktopEngine() = default;
    virtual unsigned monitorDpi(HMONITOR monitor) = 0;
    // No controller, or one without engine or view, when the engine cannot start.
    virtual std::unique_ptr<ViewController> createViewController(int width, int height,
                                                                 const EngineProject& project) = 0;
    virtual void resynchroniseOutputStreams() = 0;
};

}  // namespace tavrinex::host::win32
