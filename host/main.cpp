/*
 * Builds the Qt application first, since QApplication::arguments() reads the live application
 * object, then runs the shared start-up with the Qt platform and returns its exit code.
 */
#include "common/host_startup.h"
#include "qt/host_qt_application.h"
#include "qt/qt_host_platform.h"

int main(int argc, char** argv)
{
    tavrinex::host::HostQtApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrinex"));
    QApplication::setOrganizationName(QStringLiteral("Tavrinex"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.4+1"));

    tavrinex::host::QtHostPlatform platform(QApplication::arguments());
    return tavrinex::host::runHost(platform);
}
