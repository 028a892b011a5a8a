#pragma once

#include "core/database/sql_value.h"

#include <QString>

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
    virtual StatementOutcome execute(const QString& sql, const SqlValues& parameters = {}) = 0;
    virtual std::vector<ResultRow> query(const QString& sql, const SqlValues& parameters = {}) = 0;
};

}  // namespace tavrinex
