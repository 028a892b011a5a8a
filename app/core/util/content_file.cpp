/*
 * Builds course folder paths joined with backslashes, converts paths to forward slashes for the
 * file system, and reads a course file only when its name is a single plain component;
 * readContentFile joins the folder with the name and converts the joined path.
 */
#include "core/util/content_file.h"

#include <QFile>

namespace tavrinex {

QString toFileSystemPath(const QString& path)
{
    QString converted = path;
    return converted.replace(u'\\', u'/');
}

QString folderPath(const QStringList& levels)
{
    QString path;
    // Every level ends in a backslash, so {"a","b"} gives "a\b\" and an empty list gives an empty
    // string, ready for a file name to be appended.
    for (const QString& level : levels)
        path += level + u'\\';
    return path;
}

QStringList courseDataFolders(const QString& code)
{
    return {QStringLiteral("Tavrin"), QStringLiteral("TavrinContent"), u'(' + code + u')',
            QStringLiteral("Tavrin-Data(") + code + u')'};
}

bool isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
        return false;
    // A separator or a colon rejects the name, so it cannot reach another folder or a drive.
    return !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(u':');
}

std::optional<QByteArray> readContentFile(const QString& folder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return std::nullopt;
    QFile file(toFileSystemPath(folder + fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

}  // namespace tavrinex
