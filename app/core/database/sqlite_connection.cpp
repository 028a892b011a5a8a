#include "core/database/sqlite_connection.h"

#include "core/database/database_errors.h"
#include "platform/owner_only_file.h"
#include "platform/unwritable_storage_error.h"

#include <QStringList>

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace tavrinex {
namespace {

using StatementHandle = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A full disk or a file that may not be written is no fault of the statement: the data cannot be
// kept at all, which the host tells the learner.
[[noreturn]] void throwSqliteError(sqlite3* handle)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    const int primaryCode = sqlite3_extended_errcode(handle) & 0xff;
    if (primaryCode == SQLITE_FULL || primaryCode == SQLITE_READONLY)
        throw UnwritableStorageError(QStringLiteral("The database cannot be written: ") + message);
    throw SqliteError(message);
}

StatementHandle compile(sqlite3* handle, const QString& sql)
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
    return statement;
}

// A cached statement in use: bound to its values, and reset when the use ends, so it holds no
// lock or values afterwards. The values' texts must outlive the use: SQLite does not copy them.
class StatementUse {
public:
    StatementUse(sqlite3* handle, sqlite3_stmt* statement, const EncodedSqlValues& parameters)
        : statement_(statement)
    {
        const auto& values = parameters.values();
        if (sqlite3_bind_parameter_count(statement) != int(values.size()))
            throw SqliteError(QStringLiteral("Statement expects %1 parameters, got %2")
                                  .arg(sqlite3_bind_parameter_count(statement))
                                  .arg(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (bind(int(i) + 1, parameters, values[i]) != SQLITE_OK) {
                sqlite3_clear_bindings(statement_);
                throwSqliteError(handle);
            }
        }
    }
    ~StatementUse()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    sqlite3_stmt* get() const { return statement_; }

private:
    int bind(int index, const EncodedSqlValues& parameters, const EncodedSqlValues::Value& value)
    {
        if (const auto* integer = std::get_if<qint64>(&value))
            return sqlite3_bind_int64(statement_, index, *integer);
        if (const auto* real = std::get_if<double>(&value))
            return sqlite3_bind_double(statement_, index, *real);
        if (const auto* text = std::get_if<EncodedSqlValues::Text>(&value)) {
            const std::string_view utf8 = parameters.text(*text);
            return sqlite3_bind_text64(statement_, index, utf8.data(), sqlite3_uint64(utf8.size()), SQLITE_STATIC,
                                       SQLITE_UTF8);
        }
        return sqlite3_bind_null(statement_, index);
    }

    sqlite3_stmt* statement_;
};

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
    // Nobody reads SQLite's memory statistics; keeping them takes a process-wide lock on every
    // allocation, and a content save allocates for each of its million rows. The setting only
    // takes before SQLite's first use, so it is made once, before the first file is opened.
    [[maybe_unused]] static const int noMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // The file holds the learner's personal data; SQLite keeps the permissions it finds, and
    // gives its journals those of the file.
    createOwnerOnlyFile(path);
    // One thread uses a connection, so SQLite's own locking of it is not needed.
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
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

SqliteConnection::~SqliteConnection()
{
    recentStatements_ = {};
    statements_.clear();
    sqlite3_close(handle_);
}

sqlite3_stmt* SqliteConnection::statement(const QString& sql)
{
    // A bulk write runs a few texts over and over, each shared rather than copied: they are found
    // by their storage before any comparison of texts. The copy kept here keeps the storage from
    // being reused for another text; a text without storage of its own is not kept.
    for (const RecentStatement& recent : recentStatements_)
        if (recent.text.isSharedWith(sql) && recent.text.constData() == sql.constData() &&
            recent.text.size() == sql.size())
            return recent.compiled;
    sqlite3_stmt* compiled = nullptr;
    if (const auto found = statements_.find(sql); found != statements_.end()) {
        compiled = found->second.get();
    } else {
        // The texts come from the code, with "?" for every value, so few differ; the bound only
        // guards against a caller that builds many (IN lists of changing length).
        if (statements_.size() >= maxCachedStatements) {
            recentStatements_ = {};
            statements_.clear();
        }
        compiled = statements_.emplace(sql, compile(handle_, sql)).first->second.get();
    }
    if (sql.data_ptr().isMutable())
        recentStatements_[nextRecentStatement_++ % recentStatements_.size()] = {sql, compiled};
    return compiled;
}

StatementOutcome SqliteConnection::executeEncoded(const QString& sql, const EncodedSqlValues& parameters)
{
    const StatementUse statement(handle_, this->statement(sql), parameters);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (result != SQLITE_DONE)
        throwSqliteError(handle_);
    return {sqlite3_last_insert_rowid(handle_), sqlite3_changes(handle_)};
}

void SqliteConnection::forEachRow(const QString& sql, const SqlValues& parameters, const RowVisitor& visit)
{
    const EncodedSqlValues encoded(parameters);
    const StatementUse statement(handle_, this->statement(sql), encoded);
    const int columnCount = sqlite3_column_count(statement.get());
    QStringList labels;
    for (int column = 0; column < columnCount; ++column)
        labels << QString::fromUtf8(sqlite3_column_name(statement.get(), column));
    // One row object refilled for every row: its labels and slots are made once.
    ResultRow row;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        for (int column = 0; column < columnCount; ++column)
            row.insert(labels[column], columnValue(statement.get(), column));
        visit(row);
    }
    if (result != SQLITE_DONE)
        throwSqliteError(handle_);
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
    // Inside another transaction the work is a savepoint: its changes go or stay together and
    // the outer transaction still decides the commit.
    const bool nested = !sqlite3_get_autocommit(handle_);
    // The write lock is taken at once, so two connections never both read and then both write.
    execute(nested ? QStringLiteral("SAVEPOINT nested;") : QStringLiteral("BEGIN IMMEDIATE;"));
    try {
        work();
    } catch (...) {
        // SQLite may already have rolled back the whole transaction after a failed statement.
        if (!sqlite3_get_autocommit(handle_)) {
            if (nested) {
                execute(QStringLiteral("ROLLBACK TO nested;"));
                execute(QStringLiteral("RELEASE nested;"));
            } else {
                execute(QStringLiteral("ROLLBACK;"));
            }
        }
        throw;
    }
    execute(nested ? QStringLiteral("RELEASE nested;") : QStringLiteral("COMMIT;"));
}

}  // namespace tavrinex
