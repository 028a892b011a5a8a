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

QString cutToLength(QString name)
{
    if (name.size() <= maximumLength)
        return name;
    qsizetype length = maximumLength;
    // Never keep half of a surrogate pair.
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

}  // namespace

QString safeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& character : safe) {
        if (refusedCharacter(character))
            character = replacement;
    }
    for (qsizetype index = safe.size() - 1; index >= 0 && (safe[index] == u'.' || safe[index] == u' '); --index)
        safe[index] = replacement;
    if (isDeviceName(safe))
        safe.prepend(replacement);
    return cutToLength(safe);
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
