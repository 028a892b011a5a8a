/*
 * Parses stored decimal text after trimming whitespace. Integers use base 10 only, and numbers use
 * the C locale, so "1.5" parses whatever the user's locale is while "1,5", "" and out-of-range
 * integers give nothing. The parse functions turn that nothing into a FormatError that quotes the
 * original text.
 */
#include "core/util/number_text.h"

#include <QLocale>

namespace tavrinex {

std::optional<qint64> decimalInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 parseDecimalInteger(const QString& text)
{
    if (const std::optional<qint64> value = decimalInteger(text))
        return *value;
    throw FormatError(QStringLiteral("Invalid decimal integer: \"%1\"").arg(text));
}

std::optional<double> decimalNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double parseDecimalNumber(const QString& text)
{
    if (const std::optional<double> value = decimalNumber(text))
        return *value;
    throw FormatError(QStringLiteral("Invalid decimal number: \"%1\"").arg(text));
}

}  // namespace tavrinex
