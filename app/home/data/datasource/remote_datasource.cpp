#include "home/data/datasource/remote_datasource.h"

#include "core/database/sqlite_connection.h"
#include "platform/app_directories.h"

#include <QDir>

namespace tavrinex {

namespace {
const QString databaseFileName = QStringLiteral("tavrin_database_client_release_2");
}

// Opens the file at the first statement that runs on it.
class HomeRemoteDatasource::LazyConnection final : public SqlExecutor {
public:
    StatementOutcome execute(const QString& sql, const SqlValues& parameters) override
    {
        return open().execute(sql, parameters);
    }
    std::vector<ResultRow> query(const QString& sql, const SqlValues& parameters) override
    {
        return open().query(sql, parameters);
    }

private:
    SqliteConnection& open()
    {
        if (!connection_)
            connection_ = std::make_unique<SqliteConnection>(
                QDir(AppDirectories::applicationSupport()).filePath(databaseFileName));
        return *connection_;
    }

    std::unique_ptr<SqliteConnection> connection_;
};

HomeRemoteDatasource::HomeRemoteDatasource() : connection_(std::make_unique<LazyConnection>()) {}

HomeRemoteDatasource::~HomeRemoteDatasource() = default;

HomeRemoteDatasource& HomeRemoteDatasource::instance()
{
    thread_local HomeRemoteDatasource perThread;
    return perThread;
}

SqlExecutor& HomeRemoteDatasource::database() { return *connection_; }

}  // namespace tavrinex
