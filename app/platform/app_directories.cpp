#include "platform/app_directories.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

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

bool isWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return trial.open() && trial.write("x", 1) == 1 && trial.flush();
}

}  // namespace tavrinex::AppDirectories
