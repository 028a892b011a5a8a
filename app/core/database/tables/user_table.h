/*
 * Declares the user table: one row per user with profile, device, theme, last finished lesson and
 * position, read through the table type alone.
 */
#pragma once

#include "core/database/table_declaration.h"

namespace tavrinex {

// The local key is the auto-incremented id, while server_id keeps the server's id as text. Every
// other column, latitude and longitude included, is NotNull Text. theme is the one field named
// without the user prefix that its SQL column user_theme carries.
#define TAVRINEX_USER_COLUMNS(COLUMN)                                       \
    COLUMN(id, "id", Integer, AutoIncrementKey)                             \
    COLUMN(userType, "user_type", Text, NotNull)                            \
    COLUMN(userName, "user_name", Text, NotNull)                            \
    COLUMN(userMobileNo, "user_mobile_no", Text, NotNull)                   \
    COLUMN(userEmail, "user_email", Text, NotNull)                          \
    COLUMN(userGender, "user_gender", Text, NotNull)                        \
    COLUMN(userPin, "user_pin", Text, NotNull)                              \
    COLUMN(serverId, "server_id", Text, NotNull)                            \
    COLUMN(userState, "user_state", Text, NotNull)                          \
    COLUMN(userDob, "user_dob", Text, NotNull)                              \
    COLUMN(createdAt, "created_at", Text, NotNull)                          \
    COLUMN(deviceId, "device_id", Text, NotNull)                            \
    COLUMN(theme, "user_theme", Text, NotNull)                              \
    COLUMN(lastLessonCompleted, "last_lesson_completed", Text, NotNull)     \
    COLUMN(latitude, "latitude", Text, NotNull)                             \
    COLUMN(longitude, "longitude", Text, NotNull)

// Read only: nothing writes a user row, so the table has no insert/update record.
TAVRINEX_TABLE(UserTable, "user_table", TAVRINEX_USER_COLUMNS)

}  // namespace tavrinex
