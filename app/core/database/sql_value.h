#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <variant>
#include <vector>

namespace tavrinex {

// One value as SQLite stores or binds it: NULL, INTEGER, REAL or TEXT.
using SqlValue = std::variant<std::monostate, qint64, double, QString>;
using SqlValues = std::vector<SqlValue>;

inline bool isSqlNull(const SqlValue& value) { return std::holds_alternative<std::monostate>(value); }

// One result row: column label to stored value.
using ResultRow = QHash<QString, SqlValue>;

}  // namespace tavrinex
