/*
 * Turns a progress record into the shape the local store takes, and turns a clock reading into the
 * QDateTime the rows carry; the progress saver calls both before it writes a row.
 */
#include "core/util/common_functions/progress_row.h"

namespace tavrinex {

UserProgressTableCompanion progressCompanionOf(const UserProgressTableData& row)
{
    return {.lesson_id = row.lesson_id,
            .lesson_name = row.lesson_name,
            .language = row.language,
            .status = row.status,
            .sublesson_id = row.sublesson_id,
            .lesson_completed = row.lesson_completed,
            .last_update_at_server = row.last_update_at_server,
            .last_update_at_local = row.last_update_at_local,
            .speed = row.speed,
            .accuracy = row.accuracy,
            .score = row.score};
}

QDateTime progressTimeOf(WallTime time)
{
    // The duration_cast truncates to whole milliseconds, so a reading 1.5 ms after the epoch
    // becomes 1 ms; fromMSecsSinceEpoch then gives it in local time.
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

}  // namespace tavrinex
