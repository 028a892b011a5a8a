/*
 * Returns the platform's machine identifier as text, empty when unavailable.
 */
#include "platform/device_identifier.h"

#include <QSysInfo>

namespace tavrinex {

QString deviceIdentifier() { return QString::fromLatin1(QSysInfo::machineUniqueId()); }

}  // namespace tavrinex
