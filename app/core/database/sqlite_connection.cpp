#include "core/database/sqlite_connection.h"

#include "core/database/database_errors.h"

#include <sqlite3.h>

#include <memory>

namespace tavrinex {
namespace {

using StatementHandle = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void throwSqliteError(sqlite3* handle)
{
    throw SqliteError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

void bind(sqlite3* handle, sqlite3_stmt* statement, int index, const SqlValue& value)
{
    int result = SQLITE_OK;
    if (const auto* integer = std::get_if<qint64>(&value)) {
        result = sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        result = sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray utf8 = text->toUtf8();
        result = sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        result = sqlite3_bind_null(statement, index);
    }
    if (result != SQLITE_OK)
        throwSqliteError(handle);
}

StatementHandle prepare(sqlite3* handle, const QString& sql, const SqlValues& parameters)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(handle, utf8.constData(), int(utf8.size()), &raw, &rest) != SQLITE_OK)
        throwSqliteError(handle);
    StatementHandle statement(raw, &sqlite3_finalize);
    // A second statement in the text would be silently skipped; refuse it instead.
    if (!QByteArray(rest).trimmed().isEmpty())
        throw SqliteError(QStringLiteral("Only one statement can run at a time"));
    if (sqlite3_bind_parameter_count(raw) != int(parameters.size()))
        throw SqliteError(QStringLiteral("Statement expects %1 parameters, got %2")
                              .arg(sqlite3_bind_parameter_count(raw))
                              .arg(parameters.size()));
    for (std::size_t i = 0; i < parameters.size(); ++i)
        bind(handle, raw, int(i) + 1, parameters[i]);
    return statement;
}

SqlValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    }
}

}  // namespace

SqliteConnection::SqliteConnection(const QString& path)
{
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        const QString message = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_))
                                        : QString::fromUtf8(sqlite3_errstr(result));
        sqlite3_close(handle_);
        handle_ = nullptr;
        throw SqliteError(message);
    }
    sqlite3_extended_result_codes(handle_, 1);
    // Another connection to the file (a background worker's) may hold the write lock for a
    // while; wait for it instead of failing with "database is locked".
    sqlite3_busy_timeout(handle_, busyTimeoutMilliseconds);
}

SqliteConnection::~SqliteConnection() { sqlite3_close(handle_); }

StatementOutcome SqliteConnection::execute(const QString& sql, const SqlValues& parameters)
{
    const StatementHandle statement = prepare(handle_, sql, parameters);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (result != SQLITE_DONE)
        throwSqliteError(handle_);
    return {sqlite3_last_insert_rowid(handle_), sqlite3_changes(handle_)};
}

std::vector<ResultRow> SqliteConnection::query(const QString& sql, const SqlValues& parameters)
{
    const StatementHandle statement = prepare(handle_, sql, parameters);
    const int columnCount = sqlite3_column_count(statement.get());
    std::vector<ResultRow> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        ResultRow row;
        for (int column = 0; column < columnCount; ++column)
            row.insert(QString::fromUtf8(sqlite3_column_name(statement.get(), column)),
                       columnValue(statement.get(), column));
        rows.push_back(std::move(row));
    }
    if (result != SQLITE_DONE)
        throwSqliteError(handle_);
    return rows;
}

int SqliteConnection::userVersion()
{
    const std::vector<ResultRow> rows = query(QStringLiteral("PRAGMA user_version;"));
    return int(std::get<qint64>(rows.at(0).value(QStringLiteral("user_version"))));
}

void SqliteConnection::setUserVersion(int version)
{
    // PRAGMA takes no bound parameters; an integer cannot carry SQL.
    execute(QStringLiteral("PRAGMA user_version = %1;").arg(version));
}

void SqliteConnection::transaction(const std::function<void()>& work)
{
    // The write lock is taken at once, so two connections never both read and then both write.
    execute(QStringLiteral("BEGIN IMMEDIATE;"));
    try {
        work();
    } catch (...) {
        // SQLite may already have rolled back after a failed statement.
        if (!sqlite3_get_autocommit(handle_))
            execute(QStringLiteral("ROLLBACK;"));
        throw;
    }
    execute(QStringLiteral("COMMIT;"));
}

}  // namespace tavrinex
