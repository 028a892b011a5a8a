#include "core/util/content/content_file.h"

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
    for (const QString& level : levels)
        path += level + u'\\';
    return path;
}

QStringList courseDataFolders(const QString& code)
{
    return {QStringLiteral("Tavrin"), QStringLiteral("TavrinContent"), u'(' + code + u')',
            QStringLiteral("Tavrin-Data(") + code + u')'};
}

namespace {

struct CourseFolder {
    const char* lowerCaseCode;
    const char* upperCaseCode;
    const char* languageFolder;
};

constexpr CourseFolder courseFolders[] = {
    {"hi", "HI", "hindi"},
    {"mr", "MR", "marathi"},
    {"en_mr", "EN_MR", "english_typing_marathi_instructions"},
    {"en", "EN", "english"},
    {"de", "DE", "german"},
    {"en_hi", "EN_HI", "english_typing_hindi_instructions"},
    {"en_kn", "EN_KN", "english_typing_kannada_instructions"},
};

}  // namespace

std::optional<QString> courseContentFolder(const QString& applicationSupport, const QString& lowerCaseCode,
                                           const QStringList& subFolders)
{
    for (const CourseFolder& course : courseFolders) {
        if (lowerCaseCode != QLatin1String(course.lowerCaseCode))
            continue;
        const QStringList levels = courseDataFolders(QLatin1String(course.upperCaseCode))
                                   << QLatin1String(course.languageFolder);
        return applicationSupport + u'\\' + folderPath(levels + subFolders);
    }
    return std::nullopt;
}

bool isPlainFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName == QStringLiteral(".") || fileName == QStringLiteral(".."))
        return false;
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
