#pragma once

#include "core/database/tables/user_progress_table.h"

namespace tavrinex {

// A progress record sent to the server and not yet acknowledged, kept as it was sent (the
// progress columns) with the course it was sent for (the request's "Locale", none when no
// course was stored). Its id is its own, in the order the records were sent.
#define TAVRINEX_UNSENT_PROGRESS_COLUMNS(COLUMN) \
    TAVRINEX_USER_PROGRESS_COLUMNS(COLUMN)       \
    COLUMN(locale, "locale", Text, Nullable)

TAVRINEX_TABLE(UnsentProgressTable, "unsent_progress_table", TAVRINEX_UNSENT_PROGRESS_COLUMNS)
TAVRINEX_KEYED_COMPANION(UnsentProgressTable, TAVRINEX_UNSENT_PROGRESS_COLUMNS)

}  // namespace tavrinex
