#pragma once

#include "core/database/tables/user_progress_table.h"
#include "platform/clock.h"

#include <QDateTime>

namespace tavrinex {

// A progress row as the local store takes it: every column present but the id, which the store
// decides.
UserProgressTableCompanion progressCompanionOf(const UserProgressTableData& row);

// The clock's time in local time, as the progress rows carry their times.
QDateTime progressTimeOf(WallTime time);

}  // namespace tavrinex
