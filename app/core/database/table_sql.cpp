/*
 * Turns column descriptions into SQLite statement text for creating, altering, indexing,
 * selecting, inserting, updating and deleting rows of one table. Every table, index and column
 * name passes through quotedIdentifier. The insert and update builders emit ? placeholders for the
 * caller to bind. sqlLiteral is the only function here that writes a value into the text.
 * createTableStatement and addColumnStatement share columnDeclaration, so an appended column is
 * declared exactly as a new table would declare it. Condition and order strings go in verbatim.
 */
#include "core/database/table_sql.h"

#include <algorithm>

namespace tavrinex {
namespace {

// Integer, Boolean and DateTime all leave the switch and become INTEGER, as does any value the
// switch does not name.
QString sqlType(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text:
        return QStringLiteral("TEXT");
    case ColumnKind::Real:
        return QStringLiteral("REAL");
    case ColumnKind::Integer:
    case ColumnKind::Boolean:
    case ColumnKind::DateTime:
        break;
    }
    return QStringLiteral("INTEGER");
}

QString whereClause(const QString& condition)
{
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

QStringList quoted(const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        result << quotedIdentifier(name);
    return result;
}

}  // namespace

QString quotedIdentifier(const QString& name)
{
    QString escaped = name;
    // An embedded double quote is doubled, so a"b becomes "a""b" and cannot end the identifier
    // early.
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString columnDeclaration(const ColumnDef& column)
{
    const QString name = quotedIdentifier(QString::fromUtf8(column.sqlName));
    QString declaration = name + u' ' + sqlType(column.kind) +
                          (column.nullable() ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL"));
    // A Boolean is stored as INTEGER, and the CHECK keeps it to 0 or 1. A NULL in a nullable
    // Boolean still passes, because a CHECK that evaluates to NULL is not a failure.
    if (column.kind == ColumnKind::Boolean)
        declaration += QStringLiteral(" CHECK (") + name + QStringLiteral(" IN (0, 1))");
    // AUTOINCREMENT comes after the NULL or NOT NULL clause; SQLite accepts it only on an INTEGER
    // PRIMARY KEY.
    if (column.autoIncrement())
        declaration += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    return declaration;
}

QString createTableStatement(const QString& table, std::span<const ColumnDef> columns)
{
    QStringList declarations;
    for (const ColumnDef& column : columns)
        declarations << columnDeclaration(column);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + quotedIdentifier(table) + QStringLiteral(" (") +
           declarations.join(QStringLiteral(", ")) + QStringLiteral(");");
}

QString sqlLiteral(const SqlValue& value)
{
    if (const auto* integer = std::get_if<qint64>(&value))
        return QString::number(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return QString::number(*real, 'g', 17);
    if (const auto* text = std::get_if<QString>(&value)) {
        QString escaped = *text;
        // Single quotes are doubled, so it's becomes 'it''s'.
        escaped.replace(u'\'', QStringLiteral("''"));
        return u'\'' + escaped + u'\'';
    }
    return QStringLiteral("NULL");
}

QString addColumnStatement(const QString& table, const ColumnDef& column, const SqlValue& defaultValue)
{
    // A null default adds no DEFAULT clause, so existing rows get NULL in the new column.
    const QString defaultClause = isSqlNull(defaultValue) ? QString() : QStringLiteral(" DEFAULT ") + sqlLiteral(defaultValue);
    return QStringLiteral("ALTER TABLE ") + quotedIdentifier(table) + QStringLiteral(" ADD COLUMN ") +
           columnDeclaration(column) + defaultClause + u';';
}

QString createIndexStatement(const QString& index, const QString& table, const QStringList& columns)
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS ") + quotedIdentifier(index) + QStringLiteral(" ON ") +
           quotedIdentifier(table) + QStringLiteral(" (") + quoted(columns).join(QStringLiteral(", ")) +
           QStringLiteral(");");
}

QString selectStatement(const QString& table, const QString& condition, const QString& order)
{
    return QStringLiteral("SELECT * FROM ") + quotedIdentifier(table) + whereClause(condition) +
           (order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order) + u';';
}

QString insertStatement(const QString& table, const QStringList& columns, std::size_t rows)
{
    // With no columns named, DEFAULT VALUES fills every column from its default and rows is
    // ignored.
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO ") + quotedIdentifier(table) + QStringLiteral(" DEFAULT VALUES;");
    const QString row = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
    return QStringLiteral("INSERT INTO ") + quotedIdentifier(table) + QStringLiteral(" (") +
           quoted(columns).join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") +
           QStringList(qsizetype(std::max<std::size_t>(rows, 1)), row).join(QStringLiteral(", ")) + u';';
}

QString updateStatement(const QString& table, const QStringList& columns, const QString& condition)
{
    QStringList assignments;
    // Each column becomes "col" = ?. The caller binds the SET values in column order, before any
    // placeholders in the condition.
    for (const QString& column : quoted(columns))
        assignments << column + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE ") + quotedIdentifier(table) + QStringLiteral(" SET ") +
           assignments.join(QStringLiteral(", ")) + whereClause(condition) + u';';
}

QString deleteStatement(const QString& table, const QString& condition)
{
    return QStringLiteral("DELETE FROM ") + quotedIdentifier(table) + whereClause(condition) + u';';
}

}  // namespace tavrinex
