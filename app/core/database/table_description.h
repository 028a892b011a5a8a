#pragma once

#include "core/database/condition.h"
#include "core/database/encoded_sql_values.h"
#include "core/database/prepared_insert.h"
#include "core/database/sql_executor.h"
#include "core/database/table_record.h"
#include "core/database/table_sql.h"
#include "platform/app_error.h"

#include <QString>
#include <QStringView>

#include <concepts>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tavrinex {

template <typename Record, typename Table>
concept CompanionOf = std::same_as<typename Record::Table, Table> && requires(const Record& record) {
    record.toColumns();
};

// The table description: one table's SQL name, columns and key, the integrity check and row
// mapping, and the statements on the table, run through the executor with bound values only.

template <typename Table>
class TableDescription : public Table {
public:
    using Data = typename Table::Data;

    explicit TableDescription(SqlExecutor& executor) : executor_(executor) {}

    static QString aliasedName() { return QString::fromUtf8(Table::sqlName); }
    static std::span<const ColumnDef> columns() { return Table::columnDefs; }

    // Empty for a rowid table.
    static std::vector<ColumnDef> primaryKey()
    {
        std::vector<ColumnDef> key;
        for (const ColumnDef& column : columns())
            if (column.autoIncrement())
                key.push_back(column);
        return key;
    }

    static QString createStatement() { return createTableStatement(aliasedName(), columns()); }

    // The upgrade statement of one column, named by its SQL name, with an optional default for the
    // rows the table already holds; throws AppError for a name the table does not have.
    static QString addColumnStatement(QStringView sqlName, const SqlValue& defaultValue = {})
    {
        for (const ColumnDef& column : columns())
            if (QString::fromUtf8(column.sqlName) == sqlName)
                return ::tavrinex::addColumnStatement(aliasedName(), column, defaultValue);
        throw AppError(QStringLiteral("Table \"%1\" has no column \"%2\"").arg(aliasedName(), sqlName));
    }

    template <CompanionOf<Table> Companion>
    static IntegrityReport validateIntegrity(const Companion& record, bool isInserting = false)
    {
        return companionIntegrity(record, isInserting);
    }

    static Data map(const ResultRow& row, const std::optional<QString>& tablePrefix = std::nullopt)
    {
        return mapRow<Data>(row, tablePrefix);
    }

    std::vector<Data> select(const Condition<Table>& where = {}, const Ordering<Table>& order = {}) const
    {
        std::vector<Data> rows;
        executor_.forEachRow(selectStatement(aliasedName(), where.sql, order.sql()), where.parameters,
                             [&rows](const ResultRow& row) { rows.push_back(map(row)); });
        return rows;
    }

    // Returns the new row's id. Throws InvalidDataError before anything is sent when the record
    // lacks a required value or holds null for a column that is not nullable.
    template <CompanionOf<Table> Companion>
    qint64 insert(const Companion& record) const
    {
        return insert(prepareInsert(record));
    }

    // The insert of a record, checked as insert checks it, made on any thread without the
    // database: a writer then only runs it.
    template <CompanionOf<Table> Companion>
    static PreparedInsert prepareInsert(const Companion& record)
    {
        refuseInvalidRecord(record, true);
        const PresentValues present = companionValues(record);
        return {&insertTexts(present.columns), EncodedSqlValues(present.values)};
    }

    // Runs an insert prepared for this table; returns the (last) new row's id.
    qint64 insert(const PreparedInsert& prepared) const
    {
        return executor_.executeEncoded(prepared.sql(), prepared.values).lastInsertRowId;
    }

    // Writes the present values on every row that matches; returns the number of rows changed.
    template <CompanionOf<Table> Companion>
    int update(const Companion& record, const Condition<Table>& where) const
    {
        refuseInvalidRecord(record, false);
        const BoundColumns bound = record.toColumns();
        if (bound.names.isEmpty())
            return 0;
        SqlValues parameters = bound.values;
        parameters.insert(parameters.end(), where.parameters.begin(), where.parameters.end());
        return executor_.execute(updateStatement(aliasedName(), bound.names, where.sql), parameters).changes;
    }

    // Returns the number of rows deleted.
    int deleteWhere(const Condition<Table>& where) const
    {
        return executor_.execute(deleteStatement(aliasedName(), where.sql), where.parameters).changes;
    }

private:
    // The record's text is made only for the error: writes are frequent.
    template <typename Companion>
    static void refuseInvalidRecord(const Companion& record, bool isInserting)
    {
        if (const IntegrityReport report = validateIntegrity(record, isInserting); !report.isValid())
            refuseInvalid(report, record.toString());
    }

    // The insert texts of each set of written columns, made once and kept for the program's life.
    static const InsertTexts& insertTexts(quint64 columns)
    {
        static std::mutex textsInUse;
        static std::unordered_map<quint64, InsertTexts> texts;
        const std::lock_guard lock(textsInUse);
        return texts.try_emplace(columns, aliasedName(), sqlColumnNames<Table>(columns)).first->second;
    }

    SqlExecutor& executor_;
};

}  // namespace tavrinex
