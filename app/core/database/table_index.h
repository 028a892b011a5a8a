#pragma once

#include "core/database/condition.h"
#include "core/database/table_sql.h"

#include <QString>
#include <QStringList>

namespace tavrinex {

// An index on columns of one table, in key order.
struct TableIndex {
    QString name;
    QString table;
    QStringList columns;

    QString createStatement() const { return createIndexStatement(name, table, columns); }
};

// Declared with the table's column handles, so a column the table lacks does not compile:
// tableIndex("sub_task_table_by_task", SubTaskTable::courseLanguageId, SubTaskTable::taskId).
template <typename Table, typename... T>
TableIndex tableIndex(const QString& name, const ColumnRef<Table, T>&... columns)
{
    return {name, QString::fromUtf8(Table::sqlName), {QString::fromUtf8(columns.sqlName)...}};
}

}  // namespace tavrinex
