#pragma once

#include "core/database/encoded_sql_values.h"
#include "core/database/sql_value.h"

#include <QString>

#include <functional>
#include <vector>

namespace tavrinex {

struct StatementOutcome {
    qint64 lastInsertRowId = 0;
    int changes = 0;
};

// Runs one SQL statement with bound parameters. Table descriptions run every statement through
// this, so a database object may open its connection lazily behind it.
class SqlExecutor {
public:
    virtual ~SqlExecutor() = default;
    StatementOutcome execute(const QString& sql, const SqlValues& parameters = {})
    {
        return executeEncoded(sql, EncodedSqlValues(parameters));
    }
    // With values encoded beforehand, perhaps on another thread.
    virtual StatementOutcome executeEncoded(const QString& sql, const EncodedSqlValues& parameters) = 0;

    // Hands each result row to `visit` as it is read, so that a large result is never held whole
    // (its rows held at once cost several times the records made of them). `visit` must not run
    // SQL on this executor; the row it gets is valid only during the call.
    using RowVisitor = std::function<void(const ResultRow&)>;
    virtual void forEachRow(const QString& sql, const SqlValues& parameters, const RowVisitor& visit) = 0;

    // Every result row at once: for results known to be small.
    std::vector<ResultRow> query(const QString& sql, const SqlValues& parameters = {})
    {
        std::vector<ResultRow> rows;
        forEachRow(sql, parameters, [&rows](const ResultRow& row) { rows.push_back(row); });
        return rows;
    }
};

}  // namespace tavrinex
