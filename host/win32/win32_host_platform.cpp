/*
 * Windows side of the host: a console for output, COM on the UI thread, the command line split by
 * the shell, and the Win32 message loop. Each window is an EngineWindow on the shared
 * DesktopEngine.
 */
#include "win32_host_platform.h"

#include "common/utf8_text.h"
#include "engine_window.h"

#include <io.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>

namespace tavrinex::host::win32 {
namespace {

std::wstring toWide(const std::string& text)
{
    // Measured first, then converted; a length of 0, from empty or invalid text, leaves the result
    // empty.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

void reopenOnConsole(FILE* stream, int descriptor)
{
    FILE* reopened = nullptr;
    // If the console cannot be opened for the stream, the descriptor is made a copy of stdout's.
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

class Win32HostWindow final : public HostWindow {
public:
    Win32HostWindow(DesktopEngine& engine, const EngineProject& project) : window_(engine, project) {}

    bool createWindow(const std::string& title, const WindowRect& unscaledRect) override
    {
        return window_.createWindow(toWide(title), unscaledRect);
    }
    void setQuitWhenClosed(bool quit) override { window_.setQuitWhenClosed(quit); }
    bool storageFailed() const override { return window_.storageFailed(); }

private:
    EngineWindow window_;
};

}  // namespace

bool Win32HostPlatform::attachParentConsole() { return AttachConsole(ATTACH_PARENT_PROCESS) != 0; }

bool Win32HostPlatform::debuggerPresent() { return IsDebuggerPresent() != 0; }

void Win32HostPlatform::openDebugConsole()
{
    if (!AllocConsole())
        return;
    reopenOnConsole(stdout, 1);
    reopenOnConsole(stderr, 2);
    // Re-links the C++ streams to the reopened C streams; the engine then does the same for its
    // own.
    std::ios::sync_with_stdio();
    engine_.resynchroniseOutputStreams();
}

// Single-threaded apartment, the model used by threads that own windows.
void Win32HostPlatform::initializeCom() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

void Win32HostPlatform::uninitializeCom() { CoUninitialize(); }

std::vector<std::string> Win32HostPlatform::readCommandLineArguments()
{
    int count = 0;
    // The call allocates one block, or returns null on failure, which yields no arguments.
    wchar_t** split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::u16string> commandLine;
    for (int i = 0; i < count; ++i)
        commandLine.emplace_back(reinterpret_cast<const char16_t*>(split[i]));
    LocalFree(split);
    return argumentsAfterProgramName(commandLine);
}

std::unique_ptr<HostWindow> Win32HostPlatform::makeEngineWindow(const EngineProject& project)
{
    return std::make_unique<Win32HostWindow>(engine_, project);
}

void Win32HostPlatform::runMessageLoop()
{
    MSG message;
    // GetMessageW gives -1 on failure; only a positive result is a message.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace tavrinex::host::win32
