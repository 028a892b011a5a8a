#include "core/util/configuration/number_text.h"

#include <QLocale>

#include <cmath>

namespace tavrinex {

std::optional<qint64> decimalInteger(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> decimalNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The C locale reads "inf" and "nan" too; a setting needs a real number.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace tavrinex
