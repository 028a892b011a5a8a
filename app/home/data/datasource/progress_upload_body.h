#pragma once

#include "core/database/tables/user_progress_table.h"
#include "core/util/http/json_document.h"
#include "platform/clock.h"

#include <vector>

namespace tavrinex {

// The body of the progress upload: {"data": [one object per row, in the rows' order]}. A row
// without a local update time is sent with the clock's current time.
JsonValue progressUploadBody(const std::vector<UserProgressTableData>& rows, const Clock& clock);

}  // namespace tavrinex
