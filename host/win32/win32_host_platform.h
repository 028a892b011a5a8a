#pragma once

#include "common/host_startup.h"
#include "desktop_engine.h"

namespace tavrinex::host::win32 {

// The host's operating-system side on Windows: console, COM, command line and message loop.
class Win32HostPlatform final : public HostPlatform {
public:
    explicit Win32HostPlatform(DesktopEngine& engine) : engine_(engine) {}

    bool attachParentConsole() override;
    bool debuggerPresent() override;
    void openDebugConsole() override;
    void initializeCom() override;
    void uninitializeCom() override;
    std::vector<std::string> readCommandLineArguments() override;
    std::unique_ptr<HostWindow> makeEngineWindow(const EngineProject& project) override;
    void runMessageLoop() override;

private:
    DesktopEngine& engine_;
};

}  // namespace tavrinex::host::win32
