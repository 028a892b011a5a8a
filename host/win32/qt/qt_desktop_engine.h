#pragma once

// Windows build only: Qt as the engine behind the Win32 host window. Debian has no Qt for
// Windows, so this glue is compiled only by a native Windows build.

#include "desktop_engine.h"

namespace tavrinex::host::win32 {

class QtDesktopEngine final : public DesktopEngine {
public:
    unsigned monitorDpi(HMONITOR monitor) override;
    std::unique_ptr<ViewController> createViewController(int width, int height, const EngineProject& project) override;
    void resynchroniseOutputStreams() override {}
};

}  // namespace tavrinex::host::win32
