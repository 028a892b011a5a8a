/*
 * Turns a dotted version text into one integer so versions compare as numbers, throwing AppError
 * when the text has fewer than three integer parts.
 */
#include "core/util/text/string_util.h"

#include "platform/app_error.h"

#include <QStringList>

namespace tavrinex {

std::int64_t StringUtil::getExtendedVersionNumber(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 3)
        throw AppError(QStringLiteral("Not a version number: ") + version);
    std::int64_t numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Spaces around a part are allowed; an empty part, as in "1..3", or "3a" fails the base-10
        // read.
        numbers[i] = parts[i].trimmed().toLongLong(&ok, 10);
        if (!ok)
            throw AppError(QStringLiteral("Not a version number: ") + version);
    }
    // "2.10.5" gives 200000 + 10000 + 5 = 210005.
    return numbers[0] * 100000 + numbers[1] * 1000 + numbers[2];
}

}  // namespace tavrinex
