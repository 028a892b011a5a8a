#include "home/data/datasource/database_migration.h"

#include "core/database/sqlite_connection.h"
#include "core/database/tables/othermaster_configuration_version2_columns.h"
#include "home/data/datasource/database_indexes.h"
#include "home/data/datasource/database_schema.h"

#include <QSet>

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

// The names of the tables and of the indexes a file holds.
struct StoredNames {
    QSet<QString> tables;
    QSet<QString> indexes;
};

StoredNames storedNames(SqliteConnection& connection)
{
    StoredNames names;
    for (const ResultRow& row :
         connection.query(QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index');"))) {
        const QString name = std::get<QString>(row.value(QStringLiteral("name")));
        if (std::get<QString>(row.value(QStringLiteral("type"))) == QLatin1String("table"))
            names.tables.insert(name);
        else
            names.indexes.insert(name);
    }
    return names;
}

// The indexes the file lacks on the tables it holds. A file at the current version keeps its
// tables as they are; it only gains their indexes, also when it was made before they existed.
std::vector<TableIndex> missingIndexes(const StoredNames& names)
{
    std::vector<TableIndex> missing;
    for (TableIndex& index : databaseIndexes())
        if (names.tables.contains(index.table) && !names.indexes.contains(index.name))
            missing.push_back(std::move(index));
    return missing;
}

// The replaced indexes the file still holds, which only cost their upkeep.
std::vector<QString> heldReplacedIndexes(const StoredNames& names)
{
    std::vector<QString> held;
    for (QString& name : replacedIndexes())
        if (names.indexes.contains(name))
            held.push_back(std::move(name));
    return held;
}

// The unsent progress came after version 2 without a change of version (an older program opens
// the file as before): a file holding the progress table gains it.
bool lacksUnsentProgressTable(const StoredNames& names)
{
    return names.tables.contains(QString::fromUtf8(UserProgressTable::sqlName)) &&
           !names.tables.contains(QString::fromUtf8(UnsentProgressTable::sqlName));
}

// The owner, the record as sent and the refusal came after the unsent progress itself: the
// SQL names of those an existing unsent table lacks (its records get none of them).
std::vector<QString> missingUnsentColumns(SqliteConnection& connection, const StoredNames& names)
{
    const QString table = QString::fromUtf8(UnsentProgressTable::sqlName);
    if (!names.tables.contains(table))
        return {};
    QSet<QString> present;
    for (const ResultRow& row : connection.query(QStringLiteral("PRAGMA table_info(\"%1\");").arg(table)))
        present.insert(std::get<QString>(row.value(QStringLiteral("name"))));
    std::vector<QString> missing;
    for (const ColumnDef& column : UnsentProgressTable::columnDefs)
        if (!present.contains(QString::fromUtf8(column.sqlName)))
            missing.push_back(QString::fromUtf8(column.sqlName));
    return missing;
}

bool isUpToDate(SqliteConnection& connection)
{
    if (connection.userVersion() != databaseSchemaVersion)
        return false;
    const StoredNames names = storedNames(connection);
    return missingIndexes(names).empty() && heldReplacedIndexes(names).empty() && !lacksUnsentProgressTable(names) &&
           missingUnsentColumns(connection, names).empty();
}

}  // namespace

void migrateDatabase(SqliteConnection& connection)
{
    // An up-to-date file opens without the write lock, so it never waits for a worker's writes.
    if (isUpToDate(connection))
        return;
    connection.transaction([&] {
        // Read again under the write lock: another connection may have migrated the file meanwhile.
        const int storedVersion = connection.userVersion();
        if (storedVersion == 0)
            createEveryTable(connection);
        else if (storedVersion < databaseSchemaVersion)
            upgradeFromVersion1(connection);
        if (lacksUnsentProgressTable(storedNames(connection)))
            connection.execute(UnsentProgressTableTable::createStatement());
        for (const QString& column : missingUnsentColumns(connection, storedNames(connection)))
            connection.execute(UnsentProgressTableTable::addColumnStatement(column));
        for (const QString& name : heldReplacedIndexes(storedNames(connection)))
            connection.execute(QStringLiteral("DROP INDEX \"%1\";").arg(name));
        for (const TableIndex& index : missingIndexes(storedNames(connection)))
            connection.execute(index.createStatement());
        if (storedVersion != databaseSchemaVersion)
            connection.setUserVersion(databaseSchemaVersion);
    });
}

}  // namespace tavrinex
