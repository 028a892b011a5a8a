/*
 * Runs the host's start-up in order against the platform interface: console, COM, then the window
 * built from the command-line arguments, then the message loop. The exit code is read from the
 * window after the loop returns, before COM is uninitialised and the window destroyed.
 */
#include "host_startup.h"

#include "console_policy.h"

namespace tavrinex::host {

int runHost(HostPlatform& platform)
{
    const bool attached = platform.attachParentConsole();
    // The debugger is asked about only when no parent console was attached, as && stops early.
    if (chooseConsole(attached, !attached && platform.debuggerPresent()) == ConsoleChoice::OwnConsole)
        platform.openDebugConsole();

    platform.initializeCom();

    EngineProject project;
    project.entryPointArguments = platform.readCommandLineArguments();

    std::unique_ptr<HostWindow> window = platform.makeEngineWindow(project);
    if (!window->createWindow(kWindowTitle, kInitialWindowRect))
        return kExitWindowNotCreated;  // COM stays initialised, as the process ends at once
    window->setQuitWhenClosed(true);

    platform.runMessageLoop();
    const int exitCode = window->storageFailed() ? kExitStorageNotWritable : kExitOk;

    platform.uninitializeCom();
    window.reset();
    return exitCode;
}

}  // namespace tavrinex::host
