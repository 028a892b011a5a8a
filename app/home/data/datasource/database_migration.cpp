#include "home/data/datasource/database_migration.h"

#include "core/database/sqlite_connection.h"
#include "core/database/tables/othermaster_configuration_version2_columns.h"
#include "home/data/datasource/database_schema.h"

namespace tavrinex {
namespace {

void createEveryTable(SqliteConnection& connection)
{
#define TAVRINEX_CREATE_TABLE(field, Definition) connection.execute(TableDescription<Definition>::createStatement());
    TAVRINEX_DATABASE_SCHEMA(TAVRINEX_CREATE_TABLE)
#undef TAVRINEX_CREATE_TABLE
}

void upgradeFromVersion1(SqliteConnection& connection)
{
    // The lesson columns are NOT NULL; the defaults let SQLite add them to a table that holds
    // rows (the next content download rewrites those rows anyway).
    connection.execute(LessonTableTable::addColumnStatement(u"weightage", qint64(0)));
    connection.execute(LessonTableTable::addColumnStatement(u"lesson_type_name", QString()));
    for (const char* column : otherMasterConfigurationVersion2Columns)
        connection.execute(OtherMasterConfigurationTableTable::addColumnStatement(QString::fromUtf8(column)));
    connection.execute(UserProgressTableTable::createStatement());
}

}  // namespace

void migrateDatabase(SqliteConnection& connection)
{
    if (connection.userVersion() == databaseSchemaVersion)
        return;
    connection.transaction([&] {
        // Read again under the write lock: another connection may have migrated the file meanwhile.
        const int storedVersion = connection.userVersion();
        if (storedVersion == databaseSchemaVersion)
            return;
        if (storedVersion == 0)
            createEveryTable(connection);
        else if (storedVersion < databaseSchemaVersion)
            upgradeFromVersion1(connection);
        connection.setUserVersion(databaseSchemaVersion);
    });
}

}  // namespace tavrinex
