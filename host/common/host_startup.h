#pragma once

#include "engine_project.h"
#include "window_placement.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrinex::host {

// The top-level window that holds the engine's view.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    // Creates the window, the engine, its view and the plugins; false when any of them fails.
    virtual bool createWindow(const std::string& title, const WindowRect& unscaledRect) = 0;
    virtual void setQuitWhenClosed(bool quit) = 0;
    // Whether the application ended because it could not store its data; asked once the
    // message loop has returned.
    virtual bool storageFailed() const = 0;
};

// What the start-up sequence needs of the operating system.
class HostPlatform {
public:
    virtual ~HostPlatform() = default;
    virtual bool attachParentConsole() = 0;
    virtual bool debuggerPresent() = 0;
    virtual void openDebugConsole() = 0;
    virtual void initializeCom() = 0;
    virtual void uninitializeCom() = 0;
    virtual std::vector<std::string> readCommandLineArguments() = 0;
    virtual std::unique_ptr<HostWindow> makeEngineWindow(const EngineProject& project) = 0;
    // Returns when the window was closed.
    virtual void runMessageLoop() = 0;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitWindowNotCreated = 1;
inline constexpr int kExitStorageNotWritable = 2;

// The host's start-up, message loop and shut-down; returns the process exit code.
int runHost(HostPlatform& platform);

}  // namespace tavrinex::host
