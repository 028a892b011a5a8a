/*
 * Looks up one setting, the environment first and then server.ini.
 */
#include "core/util/settings/app_setting.h"

#include "platform/app_directories.h"

#include <QSettings>

namespace tavrinex {

QString appSetting(const char* environmentVariable, const QString& fileKey)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentVariable);
    // An empty environment value counts as unset, so it cannot blank a value that the file
    // provides.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    // The file is opened on every call; a missing file or key gives an invalid value whose text is
    // empty.
    const QSettings file(AppDirectories::applicationSupport() + QStringLiteral("/server.ini"), QSettings::IniFormat);
    return file.value(fileKey).toString();
}

}  // namespace tavrinex
