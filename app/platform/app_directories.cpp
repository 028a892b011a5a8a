/*
 * Resolves the application's folders. A non-empty environment variable wins over Qt's standard
 * writable location, and the result is normalised with cleanPath. The two public getters also
 * create the folder. isWritable tests a folder by writing one byte to a temporary file.
 */
#include "platform/app_directories.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tavrinex::AppDirectories {
namespace {

QString location(const char* overrideVariable, QStandardPaths::StandardLocation standard)
{
    const QString path = qEnvironmentVariable(overrideVariable);
    // cleanPath drops a trailing separator, so "/tmp/x/" becomes "/tmp/x".
    return QDir::cleanPath(path.isEmpty() ? QStandardPaths::writableLocation(standard) : path);
}

QString ensureExists(const char* overrideVariable, QStandardPaths::StandardLocation standard)
{
    const QString path = location(overrideVariable, standard);
    QDir().mkpath(path);
    return path;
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

QString downloadsLocation() { return location("TAVRINEX_DOWNLOADS_DIR", QStandardPaths::DownloadLocation); }

bool isWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return trial.open() && trial.write("x", 1) == 1 && trial.flush();
}

}  // namespace tavrinex::AppDirectories
