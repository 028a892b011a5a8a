#pragma once

#include "home/data/datasource/content_job_runner.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/fake_stores.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavrinex::testing {

// A test with its own application support folder, in-memory preferences and a database
// object that opens the folder's file at its first statement.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("TAVRINEX_SUPPORT_DIR", folder.path().toUtf8());
        database().close();
    }
    void TearDown() override
    {
        // A content job still running uses the test's folder and posts to its scheduler: it ends
        // before either goes.
        stopContentJobs();
        database().close();
        qunsetenv("TAVRINEX_SUPPORT_DIR");
    }

    static HomeRemoteDatasource& database() { return HomeRemoteDatasource::instance(); }
    QString databasePath() const { return folder.filePath(QStringLiteral("tavrin_database_client_release_2")); }

    QTemporaryDir folder;
    FakeStores stores;
};

}  // namespace tavrinex::testing
