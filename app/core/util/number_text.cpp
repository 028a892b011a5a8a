#include "core/util/number_text.h"

#include <QLocale>

namespace tavrinex {

std::optional<qint64> decimalInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 parseDecimalInteger(const QString& text)
{
    if (const std::optional<qint64> value = decimalInteger(text))
        return *value;
    throw FormatError(QStringLiteral("Invalid decimal integer: \"%1\"").arg(text));
}

double parseDecimalNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw FormatError(QStringLiteral("Invalid decimal number: \"%1\"").arg(text));
    return value;
}

}  // namespace tavrinex
