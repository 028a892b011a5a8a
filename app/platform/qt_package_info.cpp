/*
 * Cuts the version at the first '+'; a version without one is returned whole.
 */
#include "platform/qt_package_info.h"

#include <QCoreApplication>

namespace tavrinex {

QString QtPackageInfo::version() const
{
    const QString full = QCoreApplication::applicationVersion();
    return full.section(QLatin1Char('+'), 0, 0);
}

}  // namespace tavrinex
