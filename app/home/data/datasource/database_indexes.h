#pragma once

#include "core/database/table_index.h"

#include <vector>

namespace tavrinex {

// The indexes of the database file: one per look-up that would otherwise read a whole table.
// Every table of downloaded content has one that starts with its course language, which the
// content wipe and the configuration loaders search by.
std::vector<TableIndex> databaseIndexes();

// The names of indexes an earlier version made that those above replaced; a file drops them.
std::vector<QString> replacedIndexes();

}  // namespace tavrinex
