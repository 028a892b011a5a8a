// The Windows program entry (Windows build only).
#include "common/host_startup.h"
#include "qt/host_qt_application.h"
#include "qt/qt_desktop_engine.h"
#include "win32_host_platform.h"

#include <cstdlib>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Declared first, so the Qt application exists before the engine and platform and is destroyed
    // after them; the names and version set next are process-wide and are in place before any host
    // object is built.
    tavrinex::host::HostQtApplication qtApplication(__argc, __argv);
    QApplication::setApplicationName(QStringLiteral("Tavrinex"));
    QApplication::setOrganizationName(QStringLiteral("Tavrinex"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.4+1"));

    tavrinex::host::win32::QtDesktopEngine engine;
    tavrinex::host::win32::Win32HostPlatform platform(engine);
    // runHost's return value becomes the process exit code.
    return tavrinex::host::runHost(platform);
}
