/*
 * Prints a caught database error on standard output, with its label chosen by the error's dynamic
 * type.
 */
#include "home/data/datasource/database_error_report.h"

#include "core/database/database_errors.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

void reportDatabaseError(const std::exception& error)
{
    // A type derived from SqliteError also gets the SQLite label.
    const bool fromSqlite = dynamic_cast<const SqliteError*>(&error) != nullptr;
    logStandardOutput((fromSqlite ? QStringLiteral("SQLite Exception: ") : QStringLiteral("Error: ")) +
                      QString::fromUtf8(error.what()));
}

}  // namespace tavrinex
