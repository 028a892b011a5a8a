#include "common/host_startup.h"
#include "qt/host_qt_application.h"
#include "qt/qt_host_platform.h"

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char** argv)
{
    // Fontconfig reads its configuration (several milliseconds) when the first text is measured,
    // which the splash does before the window shows; reading it here, on a thread of its own,
    // overlaps it with Qt's start. Fontconfig may be initialised from any thread.
    std::thread fontConfiguration([] { FcInit(); });

    int status = 0;
    {
        tavrinex::host::HostQtApplication qtApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tavrinex"));
        QApplication::setOrganizationName(QStringLiteral("Tavrinex"));
        QApplication::setApplicationVersion(QStringLiteral("2.0.4+1"));

        tavrinex::host::QtHostPlatform platform(QApplication::arguments());
        status = tavrinex::host::runHost(platform);
        // Before Qt lets go of the configuration.
        fontConfiguration.join();
    }
    return status;
}
