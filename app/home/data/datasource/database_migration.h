#pragma once

namespace tavrinex {

class SqliteConnection;

// The schema version that PRAGMA user_version holds once a file is opened.
inline constexpr int databaseSchemaVersion = 2;

// Brings an opened file to the current schema: a new file (version 0) gets every table, an
// older one the upgrade steps, a newer one only the version number; then, whatever its version,
// a file holding the progress table gains the unsent progress table (or the columns of it) when
// it lacks it, and each
// table it holds gets the indexes it lacks (databaseIndexes) and loses those since replaced
// (replacedIndexes). The steps and the version
// change form one transaction, so a failure leaves the file as it was. Throws what SQLite raises.
void migrateDatabase(SqliteConnection& connection);

}  // namespace tavrinex
