#pragma once

#include "core/database/sql_executor.h"

#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tavrinex {

// One open SQLite file. Every value travels as a bound parameter; the SQL text holds only
// quoted identifiers and placeholders. Statements are compiled once per text and kept for reuse.
// Not shared between threads: each thread opens its own. A statement that fails because the disk
// is full or the file may not be written throws UnwritableStorageError, any other SqliteError.
class SqliteConnection final : public SqlExecutor {
public:
    // How long a statement waits for another connection's lock before it fails.
    static constexpr int busyTimeoutMilliseconds = 5000;

    // Opens the file, creating it when missing, readable by its owner only. Throws SqliteError.
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    StatementOutcome executeEncoded(const QString& sql, const EncodedSqlValues& parameters) override;
    void forEachRow(const QString& sql, const SqlValues& parameters, const RowVisitor& visit) override;

    // The schema version kept in the file's header (PRAGMA user_version).
    int userVersion();
    void setUserVersion(int version);

    // Runs the work inside one write transaction: committed when it returns, rolled back when it
    // throws. Called inside another transaction, it undoes only its own work when it throws.
    void transaction(const std::function<void()>& work);

private:
    static constexpr std::size_t maxCachedStatements = 64;

    // The compiled statement of the text, compiled at its first use.
    sqlite3_stmt* statement(const QString& sql);

    sqlite3* handle_ = nullptr;
    std::map<QString, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
    // The statements used last, with their texts as they came.
    struct RecentStatement {
        QString text;
        sqlite3_stmt* compiled = nullptr;
    };
    std::array<RecentStatement, 8> recentStatements_;
    std::size_t nextRecentStatement_ = 0;
};

}  // namespace tavrinex
