#pragma once

#include "core/database/field_codec.h"
#include "core/database/sql_value.h"
#include "core/database/table_sql.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tavrinex {

// A WHERE condition on the columns of one table: SQL text with "?" placeholders and the values
// bound to them. A default-made condition selects every row.
template <typename Table>
struct Condition {
    QString sql;
    SqlValues parameters;

    bool selectsAll() const { return sql.isEmpty(); }

    friend Condition operator&&(const Condition& left, const Condition& right)
    {
        if (left.selectsAll())
            return right;
        if (right.selectsAll())
            return left;
        SqlValues parameters = left.parameters;
        parameters.insert(parameters.end(), right.parameters.begin(), right.parameters.end());
        return {u'(' + left.sql + QStringLiteral(") AND (") + right.sql + u')', std::move(parameters)};
    }
};

// A row order on the columns of one table, its keys in priority order; empty keeps stored order.
template <typename Table>
struct Ordering {
    QStringList keys;

    friend Ordering operator+(Ordering first, const Ordering& then)
    {
        first.keys += then.keys;
        return first;
    }
    QString sql() const { return keys.join(QStringLiteral(", ")); }
};

// A typed reference to one column, from which conditions and orders are built:
// LessonTable::courseLanguageId == code, LessonTable::number.ascending().
template <typename Table, typename T>
struct ColumnRef {
    const char* sqlName;

    QString quotedName() const { return quotedIdentifier(QString::fromUtf8(sqlName)); }

    friend Condition<Table> operator==(const ColumnRef& column, const T& value)
    {
        return {column.quotedName() + QStringLiteral(" = ?"), {toSqlValue(value)}};
    }

    Condition<Table> isIn(const std::vector<T>& values) const
    {
        Condition<Table> condition{quotedName() + QStringLiteral(" IN (")};
        for (const T& value : values) {
            condition.sql += condition.parameters.empty() ? QStringLiteral("?") : QStringLiteral(", ?");
            condition.parameters.push_back(toSqlValue(value));
        }
        condition.sql += u')';
        return condition;
    }

    // SQL LIKE: "%" and "_" are wildcards, ASCII letters match in either case.
    Condition<Table> like(const QString& pattern) const
    {
        return {quotedName() + QStringLiteral(" LIKE ?"), {toSqlValue(pattern)}};
    }

    Ordering<Table> ascending() const { return {{quotedName() + QStringLiteral(" ASC")}}; }
    Ordering<Table> descending() const { return {{quotedName() + QStringLiteral(" DESC")}}; }
};

}  // namespace tavrinex
