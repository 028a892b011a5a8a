/*
 * Builds the backslash-joined paths of a course: the archive download folder and file name, the
 * extraction folder and the content folder. Paths stay in backslash form and are turned into
 * file-system form only by toFileSystemPath, when a file is opened. readContentFile and
 * openContentFile first check the name with isPlainFileName, so a name taken from downloaded
 * content cannot step out of its folder.
 */
#include "core/util/content/content_file.h"

#include "core/util/content/course_catalogue.h"

#include <QFile>

namespace tavrinex {

QString toFileSystemPath(const QString& path)
{
    QString converted = path;
    // replace changes the copy in place and returns it: "a\b\c.mp3" becomes "a/b/c.mp3".
    return converted.replace(u'\\', u'/');
}

// Example: {"a", "b"} gives "a\b\", and an empty list gives an empty text.
QString folderPath(const QStringList& levels)
{
    QString path;
    for (const QString& level : levels)
        path += level + u'\\';
    return path;
}

QStringList courseDataFolders(const QString& code)
{
    return {QStringLiteral("Tavrin"), QStringLiteral("TavrinContent"), u'(' + code + u')',
            QStringLiteral("Tavrin-Data(") + code + u')'};
}

QString courseArchiveFolder(const QString& applicationSupport, const QString& code)
{
    // Example: support "S" and code "hi" give "S\Tavrin\hi\", with the code kept in the case it
    // was given.
    return folderPath({applicationSupport, QStringLiteral("Tavrin"), code});
}

QString courseArchiveFileName(const QString& code) { return QStringLiteral("Tavrin-Data(") + code + QStringLiteral(").zip"); }

QString courseExtractionFolder(const QString& applicationSupport, const QString& code)
{
    return folderPath(QStringList{applicationSupport} + courseDataFolders(code));
}

std::optional<QString> courseContentFolder(const QString& applicationSupport, const QString& lowerCaseCode,
                                           const QStringList& subFolders)
{
    // The code is compared as given: only its lower-case form finds the course.
    const Course* course = findCourse(lowerCaseCode);
    if (!course || lowerCaseCode != lowerCaseCode.toLower())
        return std::nullopt;
    // The folders are named by the catalogue's upper-case code, not the given one: "en_mr" leads
    // to (EN_MR)\Tavrin-Data(EN_MR)\english_typing_marathi_instructions\.
    const QStringList levels = courseDataFolders(course->code.toString()) << course->contentFolder.toString();
    return applicationSupport + u'\\' + folderPath(levels + subFolders);
}

bool isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
        return false;
    // The ':' test also refuses a drive such as "C:file" and a Windows stream name such as "a:b".
    return !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(u':');
}

std::optional<QByteArray> readContentFile(const QString& folder, const QString& fileName)
{
    const std::unique_ptr<QFile> file = openContentFile(folder, fileName);
    if (!file)
        return std::nullopt;
    // The whole file is read into memory, and it is closed when the pointer is released on return.
    return file->readAll();
}

std::unique_ptr<QFile> openContentFile(const QString& folder, const QString& fileName)
{
    if (!isPlainFileName(fileName))
        return nullptr;
    // The join is plain concatenation, so `folder` must already end with a backslash; the result
    // is then turned into forward slashes.
    auto file = std::make_unique<QFile>(toFileSystemPath(folder + fileName));
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

}  // namespace tavrinex
