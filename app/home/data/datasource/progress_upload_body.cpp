/*
 * Turns local progress rows into the upload's JSON objects and gathers them under "data"; the
 * clock is read only for rows that have no local update time.
 */
#include "home/data/datasource/progress_upload_body.h"

#include "core/util/text/date_time.h"

namespace tavrinex {
namespace {

// The time comes in as whole milliseconds since the epoch, so its microsecond digits are always
// zero.
Microseconds instantOf(const QDateTime& time) { return Microseconds(std::chrono::milliseconds(time.toMSecsSinceEpoch())); }

JsonValue progressObject(const UserProgressTableData& row, const Clock& clock)
{
    // Fallback for a row never updated locally: the clock's current time cut to microseconds.
    const Microseconds updated = row.last_update_at_local
                                     ? instantOf(*row.last_update_at_local)
                                     : std::chrono::time_point_cast<std::chrono::microseconds>(clock.now());
    JsonValue object;
    object["lesson_id"] = row.lesson_id.toStdString();
    object["sub_lesson_id"] = row.sublesson_id.toStdString();
    object["status"] = row.status.toStdString();
    // Only the stored integer 1 becomes true; any other value, such as 0 or 2, is sent as false.
    object["lesson_completed"] = row.lesson_completed == 1;
    object["created_time"] = utcTimestampText(updated).toStdString();
    object["marks"] = 0;
    object["speed"] = row.speed;
    object["accuracy"] = row.accuracy;
    return object;
}

}  // namespace

JsonValue progressUploadBody(const std::vector<UserProgressTableData>& rows, const Clock& clock)
{
    JsonValue list = JsonValue::array();
    for (const UserProgressTableData& row : rows)
        list.push_back(progressObject(row, clock));
    JsonValue body;
    body["data"] = std::move(list);
    return body;
}

}  // namespace tavrinex
