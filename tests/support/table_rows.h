#pragma once

#include "core/database/sql_executor.h"
#include "core/database/table_sql.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tavrinex::testing {

using ColumnValues = std::vector<std::pair<const char*, SqlValue>>;

// Inserts one row into the table: the named columns take the given values, every other column
// its kind's empty value ("" or 0). Keeps fixtures down to the columns a test is about.
template <typename Table>
void insertRow(SqlExecutor& executor, const ColumnValues& values)
{
    QStringList names;
    SqlValues bound;
    std::size_t used = 0;
    for (const ColumnDef& column : Table::columnDefs) {
        if (column.autoIncrement())
            continue;
        SqlValue value = column.kind == ColumnKind::Text ? SqlValue(QString()) : SqlValue(qint64(0));
        for (const auto& [name, given] : values)
            if (QLatin1String(name) == QLatin1String(column.sqlName)) {
                value = given;
                ++used;
            }
        names << QString::fromUtf8(column.sqlName);
        bound.push_back(value);
    }
    ASSERT_EQ(used, values.size()) << "a column name is not one of " << Table::sqlName;
    executor.execute(insertStatement(QString::fromUtf8(Table::sqlName), names), bound);
}

}  // namespace tavrinex::testing
