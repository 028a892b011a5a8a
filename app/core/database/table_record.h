#pragma once

#include "core/database/database_errors.h"
#include "core/database/field_codec.h"
#include "core/database/integrity_check.h"
#include "core/database/value.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace tavrinex {

// The behaviour every row record and insert/update record shares, driven by the table's column
// list and the record's field list (member pointers in column order).

// Visits (column, field) pairs in column order; the fields are mutable when the record is.
template <typename Record, typename Visit>
void forEachField(Record& record, Visit&& visit)
{
    using Table = typename std::remove_const_t<Record>::Table;
    constexpr auto fields = std::remove_const_t<Record>::fields();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    static_assert(count == std::size(Table::columnDefs), "one field per column");
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(Table::columnDefs[I], record.*std::get<I>(fields)), ...);
    }(std::make_index_sequence<count>{});
}

template <typename T> QString plainText(const Value<T>& value)
{
    return value.isPresent() ? QStringLiteral("Value(") + plainText(value.value()) + u')'
                             : QStringLiteral("Value.absent()");
}

template <typename Record>
QString recordText(const Record& record)
{
    QStringList fields;
    forEachField(record, [&](const ColumnDef& column, const auto& value) {
        fields << QString::fromUtf8(column.fieldName) + QStringLiteral(": ") + plainText(value);
    });
    if constexpr (requires { record.rowid; })
        fields << QStringLiteral("rowid: ") + plainText(record.rowid);
    return QString::fromUtf8(Record::className) + u'(' + fields.join(QStringLiteral(", ")) + u')';
}

template <typename Row>
nlohmann::ordered_json rowJson(const Row& row)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    forEachField(row, [&](const ColumnDef& column, const auto& value) { json[column.fieldName] = jsonValue(value); });
    return json;
}

template <typename Row>
std::size_t rowHash(const Row& row)
{
    std::size_t seed = 0;
    forEachField(row, [&](const ColumnDef&, const auto& value) {
        seed ^= fieldHash(value) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
    });
    return seed;
}

// Reads each column under its SQL name (after "prefix." when a prefix is given).
template <typename Row>
Row mapRow(const ResultRow& result, const std::optional<QString>& tablePrefix)
{
    const QString prefix = tablePrefix ? *tablePrefix + u'.' : QString();
    Row row{};
    forEachField(row, [&](const ColumnDef& column, auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        const SqlValue stored = result.value(prefix + QString::fromUtf8(column.sqlName));
        if constexpr (IsOptional<Field>::value) {
            field = isSqlNull(stored) ? Field()
                                      : Field(fromSqlValue(stored, column, std::type_identity<typename Field::value_type>{}));
        } else {
            if (isSqlNull(stored))
                throw RowMappingError(QStringLiteral("Column \"%1\" of \"%2\" holds NULL but is not nullable")
                                          .arg(QString::fromUtf8(column.sqlName), QString::fromUtf8(Row::Table::sqlName)));
            field = fromSqlValue(stored, column, std::type_identity<Field>{});
        }
    });
    return row;
}

// The present values of an insert/update record, in column order, and which columns they fill.
struct PresentValues {
    SqlValues values;
    quint64 columns = 0;  // bit i set: column i is present
};

template <typename Companion>
PresentValues companionValues(const Companion& companion)
{
    static_assert(std::size(Companion::Table::columnDefs) <= 64, "one bit per column");
    PresentValues present;
    present.values.reserve(std::size(Companion::Table::columnDefs));
    std::size_t index = 0;
    forEachField(companion, [&](const ColumnDef&, const auto& value) {
        if (value.isPresent()) {
            present.values.push_back(toSqlValue(value.value()));
            present.columns |= quint64(1) << index;
        }
        ++index;
    });
    return present;
}

// The SQL names of the table's columns whose bits are set, in column order.
template <typename Table>
QStringList sqlColumnNames(quint64 columns)
{
    QStringList names;
    for (std::size_t i = 0; i < std::size(Table::columnDefs); ++i)
        if (columns & (quint64(1) << i))
            names << QString::fromUtf8(Table::columnDefs[i].sqlName);
    return names;
}

// The present values of an insert/update record, in column order, with their columns' names.
struct BoundColumns {
    QStringList names;
    SqlValues values;
};

template <typename Companion>
BoundColumns companionColumns(const Companion& companion)
{
    PresentValues present = companionValues(companion);
    return {sqlColumnNames<typename Companion::Table>(present.columns), std::move(present.values)};
}

template <typename Companion>
IntegrityReport companionIntegrity(const Companion& companion, bool isInserting)
{
    std::vector<ValueState> states;
    states.reserve(std::size(Companion::Table::columnDefs));
    forEachField(companion, [&](const ColumnDef&, const auto& value) {
        states.push_back(!value.isPresent() ? ValueState::Absent
                         : value.isNull()   ? ValueState::Null
                                            : ValueState::Present);
    });
    return checkIntegrity(Companion::Table::columnDefs, states, isInserting);
}

}  // namespace tavrinex
