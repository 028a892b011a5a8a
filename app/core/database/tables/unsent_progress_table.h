#pragma once

#include "core/database/tables/user_progress_table.h"

namespace tavrinex {

// A progress record sent to the server and not yet acknowledged, kept as it was sent (the
// progress columns) with the course it was sent for (the request's "Locale", none when no
// course was stored). Its id is its own, in the order the records were sent. Also kept: the
// learner it belongs to ("user_id"; none in a record an older program kept), the JSON object
// sent for it, so a resend is the same record ("sent_record"; none: rebuilt from the columns),
// and the status with which the server refused it for good ("refused_status"; none: still to
// be sent).
#define TAVRINEX_UNSENT_PROGRESS_COLUMNS(COLUMN)                \
    TAVRINEX_USER_PROGRESS_COLUMNS(COLUMN)                      \
    COLUMN(locale, "locale", Text, Nullable)                    \
    COLUMN(user_id, "user_id", Integer, Nullable)               \
    COLUMN(sent_record, "sent_record", Text, Nullable)          \
    COLUMN(refused_status, "refused_status", Integer, Nullable)

TAVRINEX_TABLE(UnsentProgressTable, "unsent_progress_table", TAVRINEX_UNSENT_PROGRESS_COLUMNS)
TAVRINEX_KEYED_COMPANION(UnsentProgressTable, TAVRINEX_UNSENT_PROGRESS_COLUMNS)

}  // namespace tavrinex
