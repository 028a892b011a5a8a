#pragma once

#include "core/util/http/json_document.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace tavrinex {

// One notification the server holds for the learner.
struct NotificationDetailsModel {
    std::int64_t id = 0;
    QString title;
    QString description;
    // The support request it is about; 0 for none.
    std::int64_t resourceId = 0;
    // "created_at" as sent (the zero date when absent); the list shows the date it names.
    QString createdAt = QStringLiteral("0000-00-00T00:00:00.000Z");

    bool operator==(const NotificationDetailsModel&) const = default;

    // A value of the wrong kind throws AppError "Exception occur in lesson_model in parsing json "
    // followed by the cause.
    static NotificationDetailsModel fromJson(const JsonValue& notification);
};

// One page of the notification list.
struct NotificationListModel {
    std::vector<NotificationDetailsModel> notifications;
    std::int64_t totalCount = 0;

    // Prints the object to standard output; fails as NotificationDetailsModel does.
    static NotificationListModel fromJson(const JsonValue& page);
};

}  // namespace tavrinex
