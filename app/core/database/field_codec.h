#pragma once

#include "core/database/column.h"
#include "core/database/sql_value.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <optional>
#include <type_traits>

namespace tavrinex {

// How one field value is bound, read back, printed in a record's text form and written to JSON.
// Booleans are stored as 1 and 0, date-times as whole seconds since the Unix epoch.

SqlValue toSqlValue(const QString& value);
SqlValue toSqlValue(qint64 value);
SqlValue toSqlValue(bool value);
SqlValue toSqlValue(const QDateTime& value);
SqlValue toSqlValue(double value);

// Reads a stored value that is not NULL; throws RowMappingError when it has no such form.
QString fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<QString>);
qint64 fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<qint64>);
bool fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<bool>);
QDateTime fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<QDateTime>);
double fromSqlValue(const SqlValue& stored, const ColumnDef& column, std::type_identity<double>);

QString plainText(const QString& value);
QString plainText(qint64 value);
QString plainText(bool value);
QString plainText(const QDateTime& value);
QString plainText(double value);

nlohmann::ordered_json jsonValue(const QString& value);
nlohmann::ordered_json jsonValue(qint64 value);
nlohmann::ordered_json jsonValue(bool value);
nlohmann::ordered_json jsonValue(const QDateTime& value);
nlohmann::ordered_json jsonValue(double value);

// A field of a nullable column: none is bound as NULL, printed as "null" and written as JSON null.
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T> std::size_t fieldHash(const T& value) { return qHash(value); }
inline std::size_t fieldHash(bool value) { return qHash(int(value)); }
template <typename T> std::size_t fieldHash(const std::optional<T>& value)
{
    return value ? fieldHash(*value) : std::size_t(0x5bd1e995);
}

template <typename T> QString plainText(const std::optional<T>& value)
{
    return value ? plainText(*value) : QStringLiteral("null");
}

template <typename T> nlohmann::ordered_json jsonValue(const std::optional<T>& value)
{
    return value ? jsonValue(*value) : nlohmann::ordered_json(nullptr);
}

template <typename T> SqlValue toSqlValue(const std::optional<T>& value)
{
    return value ? toSqlValue(*value) : SqlValue();
}

}  // namespace tavrinex
