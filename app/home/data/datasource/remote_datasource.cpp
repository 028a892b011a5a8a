/*
 * Gives each thread its own HomeRemoteDatasource whose LazyConnection opens the SQLite file only
 * when a statement, row walk or transaction first needs it. The schema is migrated at that point.
 * A missing support directory or a failed migration is kept as an exception_ptr and rethrown until
 * close() clears it.
 */
#include "home/data/datasource/remote_datasource.h"

#include "core/database/sqlite_connection.h"
#include "platform/app_directories.h"
#include "platform/app_error.h"
#include "platform/diagnostic_log.h"

#include <QDir>

#include <exception>

namespace tavrinex {

namespace {
const QString databaseFileName = QStringLiteral("tavrin_database_client_release_2");
}

// Opens the file at the first statement that runs on it and brings its schema up to date.
class HomeRemoteDatasource::LazyConnection final : public SqlExecutor {
public:
    StatementOutcome executeEncoded(const QString& sql, const EncodedSqlValues& parameters) override
    {
        return open().executeEncoded(sql, parameters);
    }
    void forEachRow(const QString& sql, const SqlValues& parameters, const RowVisitor& visit) override
    {
        open().forEachRow(sql, parameters, visit);
    }

    // Goes through open() like the statements, so a remembered failure also makes the transaction
    // fail.
    void transaction(const std::function<void()>& work) { open().transaction(work); }

    void close()
    {
        connection_.reset();
        failedOpening_ = nullptr;
    }

private:
    SqliteConnection& open()
    {
        // A remembered failure is rethrown before any new attempt, so the folder and migration are
        // not retried.
        if (failedOpening_)
            std::rethrow_exception(failedOpening_);
        if (!connection_) {
            const QString path = databasePath();
            // SQLite's own refusal to open the file is not remembered: the next statement retries.
            auto connection = std::make_unique<SqliteConnection>(path);
            try {
                // connection_ is set only after migration succeeds, so a half-migrated connection
                // never serves statements. On failure the local pointer closes the file.
                migrateDatabase(*connection);
            } catch (...) {
                failedOpening_ = std::current_exception();
                throw;
            }
            connection_ = std::move(connection);
        }
        return *connection_;
    }

    QString databasePath()
    {
        const QString folder = AppDirectories::applicationSupport();
        if (folder.isEmpty()) {
            logDeveloper(QStringLiteral("The application support directory is not available"));
            // The failure is recorded before it is thrown, so every later call fails the same way
            // without asking for the directory again.
            failedOpening_ = std::make_exception_ptr(AppError(QStringLiteral("something")));
            std::rethrow_exception(failedOpening_);
        }
        return QDir(folder).filePath(databaseFileName);
    }

    std::unique_ptr<SqliteConnection> connection_;
    std::exception_ptr failedOpening_;
};

HomeRemoteDatasource::HomeRemoteDatasource() : connection_(std::make_unique<LazyConnection>()) {}

HomeRemoteDatasource::~HomeRemoteDatasource() = default;

HomeRemoteDatasource& HomeRemoteDatasource::instance()
{
    // Built on each thread's first call and destroyed when that thread exits. The private
    // constructor makes this the only way to get one.
    thread_local HomeRemoteDatasource perThread;
    return perThread;
}

// The connection may still be unopened here; the first statement run through it opens the file.
SqlExecutor& HomeRemoteDatasource::database() { return *connection_; }

void HomeRemoteDatasource::close() { connection_->close(); }

void HomeRemoteDatasource::transaction(const std::function<void()>& work) { connection_->transaction(work); }

}  // namespace tavrinex
