#include "home/presentation/logic/lesson_type_based_controller/summary_controller/download_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tavrinex {
namespace {

// Well under the 255 units file systems allow, leaving room for " (n)".
constexpr qsizetype maximumLength = 200;
constexpr QChar replacement = u'_';

bool refusedCharacter(QChar character)
{
    return character.unicode() < 0x20 || character.unicode() == 0x7f || QStringView(u"/\\:*?\"<>|").contains(character);
}

bool isDeviceName(const QString& fileName)
{
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString stem = fileName.section(u'.', 0, 0).trimmed();
    return device.match(stem).hasMatch();
}

// Where the extension begins: the last dot when a short run of letters and digits follows it,
// else the end of the name.
qsizetype extensionStart(const QString& name)
{
    constexpr qsizetype longestExtension = 8;
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype length = name.size() - dot - 1;
    if (dot < 0 || length < 1 || length > longestExtension)
        return name.size();
    for (qsizetype index = dot + 1; index < name.size(); ++index) {
        if (!name.at(index).isLetterOrNumber())
            return name.size();
    }
    return dot;
}

QString cutToLength(QString name, qsizetype length)
{
    if (name.size() <= length)
        return name;
    // Never keep half of a surrogate pair.
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

// Windows drops trailing dots and blanks from a name, so the file would not be the one asked for.
QString withoutTrailingDotsAndBlanks(QString name)
{
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' '))
        name.chop(1);
    return name;
}

}  // namespace

QString safeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& character : safe) {
        if (refusedCharacter(character))
            character = replacement;
    }
    if (isDeviceName(safe))
        safe.prepend(replacement);
    // The stem is cut, so a long name keeps its extension and no cut ends in a blank.
    const qsizetype dot = extensionStart(safe);
    const QString extension = safe.mid(dot);
    return withoutTrailingDotsAndBlanks(cutToLength(safe.left(dot), maximumLength - extension.size())) + extension;
}

std::optional<QString> unusedFilePath(const QString& folder, const QString& fileName)
{
    const QDir directory(folder);
    const QString path = directory.filePath(fileName);
    if (fileName.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        return std::nullopt;
    if (!QFileInfo::exists(path))
        return path;
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    for (int number = 1;; ++number) {
        const QString candidate = directory.filePath(QStringLiteral("%1 (%2)%3").arg(stem).arg(number).arg(extension));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

}  // namespace tavrinex
