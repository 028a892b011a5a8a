#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <type_traits>

namespace tavrinex {

enum class ColumnKind { Text, Integer, Boolean, DateTime, Real };

// NotNull columns are required on insert; the auto-increment key is assigned by the database.
enum class ColumnOption { NotNull, Nullable, AutoIncrementKey };

// One column of a table: its field name (record field, JSON key, text label and the name the
// integrity check reports), its SQL name, kind and option.
struct ColumnDef {
    const char* fieldName;
    const char* sqlName;
    ColumnKind kind;
    ColumnOption option;

    constexpr bool nullable() const { return option == ColumnOption::Nullable; }
    constexpr bool autoIncrement() const { return option == ColumnOption::AutoIncrementKey; }
    constexpr bool requiredOnInsert() const { return option == ColumnOption::NotNull; }
};

template <ColumnKind> struct KindTraits;
template <> struct KindTraits<ColumnKind::Text> { using Type = QString; };
template <> struct KindTraits<ColumnKind::Integer> { using Type = qint64; };
template <> struct KindTraits<ColumnKind::Boolean> { using Type = bool; };
template <> struct KindTraits<ColumnKind::DateTime> { using Type = QDateTime; };
template <> struct KindTraits<ColumnKind::Real> { using Type = double; };

// The C++ type of a column's values, and of its row field (optional where the column is nullable).
template <ColumnKind K> using KindType = typename KindTraits<K>::Type;
template <ColumnKind K, ColumnOption O>
using RowField = std::conditional_t<O == ColumnOption::Nullable, std::optional<KindType<K>>, KindType<K>>;

}  // namespace tavrinex
