/*
 * Decodes the server's notification answers into NotificationDetailsModel and
 * NotificationListModel. Both decoders run inside decodeWithErrorPrefix with the same prefix, and
 * the list decoder builds each entry with NotificationDetailsModel::fromJson, so one bad entry
 * fails the whole page.
 */
#include "home/data/model/notification_details_model.h"

#include "home/data/model/json_fields.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {
namespace {

const QString modelErrorPrefix = QStringLiteral("Exception occur in lesson_model in parsing json ");

}  // namespace

NotificationDetailsModel NotificationDetailsModel::fromJson(const JsonValue& notification)
{
    return decodeWithErrorPrefix(modelErrorPrefix, [&] {
        const JsonFields fields(notification);
        NotificationDetailsModel model;
        model.id = fields.integer("id").value_or(0);
        model.title = fields.text("title").value_or(QString());
        model.description = fields.text("description").value_or(QString());
        model.resourceId = fields.integer("resource_id").value_or(0);
        if (const auto createdAt = fields.text("created_at"))
            model.createdAt = *createdAt;
        // Read and dropped: the model has no member for it, but a value of the wrong kind here
        // still fails the decode.
        fields.text("notification_type");
        return model;
    });
}

NotificationListModel NotificationListModel::fromJson(const JsonValue& page)
{
    // Logged before decoding, so a page that then fails is still printed in full.
    logStandardOutput(QString::fromStdString(page.dump()));
    return decodeWithErrorPrefix(modelErrorPrefix, [&] {
        const JsonFields fields(page);
        NotificationListModel model;
        for (const JsonValue& notification : fields.array("notifications"))
            model.notifications.push_back(NotificationDetailsModel::fromJson(notification));
        model.totalCount = fields.integer("total_count").value_or(0);
        return model;
    });
}

}  // namespace tavrinex
