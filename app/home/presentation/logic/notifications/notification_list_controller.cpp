/*
 * Shows the notification list through a paged server list fed by the fetch use case. Each page's
 * JSON becomes notification models and a total count. Tapping a row either opens an alert, marking
 * the notification read only when the alert returns a result, or marks it read at once and opens
 * the request's details. A successful mark-as-read reloads the list from page 1, and markReadBusy
 * lets only one such call run at a time.
 */
#include "home/presentation/logic/notifications/notification_list_controller.h"

#include "home/presentation/logic/paged_list/shown_date.h"

namespace tavrinex {

NotificationListController::NotificationListController(HomeRepositoryBase& repository, Navigator& navigator,
                                                       NotificationListRoutes routes)
    : fetchUsecase_(repository),
      markReadUsecase_(repository),
      navigator_(navigator),
      routes_(std::move(routes)),
      pages_([this](const QString& page, auto completion) { fetchUsecase_.call(page, std::move(completion)); },
             [](const JsonValue& data) {
                 NotificationListModel page = NotificationListModel::fromJson(data);
                 return ListPage<NotificationDetailsModel>{std::move(page.notifications), page.totalCount};
             })
{
    pages_.fetch();
}

NotificationListController::~NotificationListController() { guard_.release(); }

void NotificationListController::onNotificationTapped(qsizetype index)
{
    const NotificationDetailsModel* notification = pages_.rowAt(index);
    if (notification == nullptr) {
        logDeveloper(QStringLiteral("No notification at ") + QString::number(index));
        return;
    }
    const QString id = QString::number(notification->id);
    try {
        // A resourceId of 0 takes the alert route; any other value is the complaint id for the
        // details route.
        if (notification->resourceId == 0) {
            navigator_.pushForResult(routes_.alert(notification->description), guard_.wrap([this, id](const QVariant& result) {
                // Only a valid result marks it read; an invalid QVariant leaves it unread.
                if (result.isValid())
                    markNotificationAsRead(id);
            }));
            return;
        }
        const qint64 complaintId = notification->resourceId;
        // The mark-as-read starts before the details screen is pushed, without waiting for its
        // result.
        markNotificationAsRead(id);
        navigator_.push(routes_.details(complaintId));
    } catch (...) {
        logDeveloper(QStringLiteral("An unknown error occurred ") + errorText(std::current_exception()));
    }
}

void NotificationListController::markNotificationAsRead(const QString& id)
{
    // A second call while one runs is dropped, not queued.
    if (markReadBusy.value()) {
        logDeveloper(QStringLiteral("mark as read already busy"));
        return;
    }
    markReadBusy.set(true);
    try {
        markReadUsecase_.call(id, guard_.wrap([this](const Outcome<APIResponse>& outcome) {
            // Busy clears on every outcome; only a success reply triggers the reload.
            markReadBusy.set(false);
            if (outcome.hasValue() && outcome.value().success() != nullptr)
                refreshDataAfterPop();
        }));
    } catch (...) {
        markReadBusy.set(false);
        logDeveloper(QStringLiteral("An unknown error occurred ") + errorText(std::current_exception()));
    }
}

QString notificationCreatedOnText(const QString& createdAt)
{
    const std::optional<DateTime> date = readShownDate(createdAt);
    // A date that readShownDate cannot read is shown as the raw text.
    return QStringLiteral("Created on : ") + (date ? dayMonthYear(*date) : createdAt);
}

}  // namespace tavrinex
