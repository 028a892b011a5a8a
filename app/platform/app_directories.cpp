#include "platform/app_directories.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrinex::AppDirectories {
namespace {

QString ensureExists(const char* overrideVariable, QStandardPaths::StandardLocation location)
{
    QString path = qEnvironmentVariable(overrideVariable);
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(location);
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

}  // namespace

QString applicationSupport()
{
    return ensureExists("TAVRINEX_SUPPORT_DIR", QStandardPaths::AppDataLocation);
}

QString downloads()
{
    return ensureExists("TAVRINEX_DOWNLOADS_DIR", QStandardPaths::DownloadLocation);
}

}  // namespace tavrinex::AppDirectories
