/*
 * Converts field values to SqlValue, reads them back, and renders them as text and JSON. Reading
 * accepts any stored kind: integers, reals and numeric text all become each number type, and
 * numbers become text. RowMappingError is thrown only for text that does not parse as the number
 * wanted.
 */
#include "core/database/field_codec.h"

#include "core/database/database_errors.h"

#include <QLocale>

#include <cmath>

namespace tavrinex {
namespace {

[[noreturn]] void throwFormatError(const ColumnDef& column, const QString& stored)
{
    throw RowMappingError(QStringLiteral("The value \"%1\" of column \"%2\" is not a number")
                              .arg(stored, QString::fromUtf8(column.sqlName)));
}

qint64 parseInteger(const QString& text, const ColumnDef& column)
{
    bool ok = false;
    // Parsing is base 10 only, so "0x1F" fails; an unparsable or out-of-range text leaves ok
    // false.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        throwFormatError(column, text);
    return value;
}

}  // namespace

SqlValue toSqlValue(const QString& value) { return value; }
SqlValue toSqlValue(qint64 value) { return value; }
SqlValue toSqlValue(bool value) { return qint64(value ? 1 : 0); }
SqlValue toSqlValue(const QDateTime& value) { return qint64(value.toSecsSinceEpoch()); }
SqlValue toSqlValue(double value) { return value; }

QString fromSqlValue(const SqlValue& stored, const ColumnDef&, std::type_identity<QString>)
{
    // An integer stored in a text column reads back as its digits, so 42 becomes "42".
    if (const auto* integer = std::get_if<qint64>(&stored))
        return QString::number(*integer);
    // Reals go through plainText, so a stored 55 read as a real comes back as "55.0".
    if (const auto* real = std::get_if<double>(&stored))
        return plainText(*real);
    return std::get<QString>(stored);
}

qint64 fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<qint64>)
{
    if (const auto* integer = std::get_if<qint64>(&stored))
        return *integer;
    // The cast truncates toward zero: 3.9 becomes 3 and -3.9 becomes -3.
    if (const auto* real = std::get_if<double>(&stored))
        return qint64(*real);
    return parseInteger(std::get<QString>(stored), column);
}

bool fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<bool>)
{
    // Any nonzero value is true, so 2 and -1 read as true, and so does the text "1" once it is
    // parsed.
    return fromSqlValue(stored, column, std::type_identity<qint64>{}) != 0;
}

QDateTime fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<QDateTime>)
{
    // Values are stored as whole seconds, so a written date-time loses its milliseconds on a round
    // trip.
    return QDateTime::fromSecsSinceEpoch(fromSqlValue(stored, column, std::type_identity<qint64>{}));
}

double fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<double>)
{
    if (const auto* integer = std::get_if<qint64>(&stored))
        return double(*integer);
    if (const auto* real = std::get_if<double>(&stored))
        return *real;
    bool ok = false;
    const double value = std::get<QString>(stored).toDouble(&ok);
    if (!ok)
        throwFormatError(column, std::get<QString>(stored));
    return value;
}

QString plainText(const QString& value) { return value; }
QString plainText(qint64 value) { return QString::number(value); }
QString plainText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString plainText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

QString plainText(double value)
{
    // The shortest text that reads back as the same number, always with a decimal point for
    // finite whole numbers ("55.0", "12.5").
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("NaN") : (value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    // From a magnitude of 1e21 up, 'g' is used, so 1e22 prints as "1e+22" instead of twenty-three
    // digits.
    const bool huge = std::fabs(value) >= 1e21;
    QString text = QString::number(value, huge ? 'g' : 'f', QLocale::FloatingPointShortest);
    // 55 formats as "55" and becomes "55.0"; "12.5" and "1e+22" are left as they are.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

nlohmann::ordered_json jsonValue(const QString& value) { return value.toStdString(); }
nlohmann::ordered_json jsonValue(qint64 value) { return value; }
nlohmann::ordered_json jsonValue(bool value) { return value; }
// JSON gets milliseconds since the epoch, unlike the whole seconds bound for storage.
nlohmann::ordered_json jsonValue(const QDateTime& value) { return value.toMSecsSinceEpoch(); }
nlohmann::ordered_json jsonValue(double value) { return value; }

}  // namespace tavrinex
