/*
 * Defines one delete operation per entry of TAVRINEX_WIPE_TABLES. Each removes the given course's
 * rows from its table and returns the count that deleteWhere reports.
 */
#include "home/data/datasource/remote_datasource.h"

#include <type_traits>

namespace tavrinex {

// decltype with remove_cvref_t recovers the table type from the getter. That lets one body name
// Table::courseLanguageId for every listed table.
#define TAVRINEX_DELETE_OPERATION(operation, getter, fraction)                       \
    int HomeRemoteDatasource::operation(const QString& courseLanguage)                 \
    {                                                                                  \
        const auto table = getter();                                                   \
        using Table = std::remove_cvref_t<decltype(table)>;                            \
        return table.deleteWhere(Table::courseLanguageId == courseLanguage);           \
    }
TAVRINEX_WIPE_TABLES(TAVRINEX_DELETE_OPERATION)
#undef TAVRINEX_DELETE_OPERATION

}  // namespace tavrinex
