#pragma once

// HomeRemoteDatasource is both the local database and the server client. Other code reaches it
// only through HomeRepository and the use cases. Its operations are implemented in several
// files next to this one, one per area (remote_datasource_<area>.cpp); each area keeps its
// declarations in its own section below.

#include "core/database/sql_executor.h"

#include <memory>

namespace tavrinex {

class SqliteConnection;

class HomeRemoteDatasource {
public:
    // ---- Database object: one per thread of execution, connection opened at the first statement.

    // The calling thread's object, built on first use.
    static HomeRemoteDatasource& instance();

    HomeRemoteDatasource(const HomeRemoteDatasource&) = delete;
    HomeRemoteDatasource& operator=(const HomeRemoteDatasource&) = delete;
    ~HomeRemoteDatasource();

    // This thread's connection to the database file; it opens at the first statement.
    SqlExecutor& database();

    // ---- Lesson content queries.

    // ---- Configuration loaders.

    // ---- Progress store.

    // ---- Session and account calls.

    // ---- Content and version calls.

    // ---- Progress, notification, support-request and certificate calls.

private:
    HomeRemoteDatasource();

    class LazyConnection;
    std::unique_ptr<LazyConnection> connection_;
};

}  // namespace tavrinex
