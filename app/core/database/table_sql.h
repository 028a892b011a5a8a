#pragma once

#include "core/database/column.h"
#include "core/database/sql_value.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <span>

namespace tavrinex {

// The SQL text of statements on one table. Identifiers are double-quoted; values never appear
// in the text, only "?" placeholders.

QString quotedIdentifier(const QString& name);

// "name" TYPE NOT NULL|NULL [extra constraint]
QString columnDeclaration(const ColumnDef& column);
QString createTableStatement(const QString& table, std::span<const ColumnDef> columns);
// Appends one column to a table made by an older schema; the column is declared as on creation,
// followed by a DEFAULT clause when a default value is given (existing rows take it).
QString addColumnStatement(const QString& table, const ColumnDef& column, const SqlValue& defaultValue = {});
// Leaves an index of that name in place, so it can run at every opening.
QString createIndexStatement(const QString& index, const QString& table, const QStringList& columns);
// A value written into the SQL text itself, where SQLite takes no bound parameter.
QString sqlLiteral(const SqlValue& value);

// An empty condition or order leaves its clause out.
QString selectStatement(const QString& table, const QString& condition, const QString& order);
// Several rows go in one statement, their values one row after another; an insert of no columns
// writes one row of defaults whatever `rows` says.
QString insertStatement(const QString& table, const QStringList& columns, std::size_t rows = 1);
QString updateStatement(const QString& table, const QStringList& columns, const QString& condition);
QString deleteStatement(const QString& table, const QString& condition);

}  // namespace tavrinex
