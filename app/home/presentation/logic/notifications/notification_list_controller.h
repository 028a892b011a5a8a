#pragma once

#include "home/data/model/notification_details_model.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/presentation/logic/paged_list/paged_server_list.h"
#include "platform/navigator.h"

#include <functional>

namespace tavrinex {

using NotificationListState = PagedListState<NotificationDetailsModel>;

// Where a notification leads: the alert of one without a support request (its "OKAY" closes
// it with true) and the details of the request it is about.
struct NotificationListRoutes {
    std::function<Route(const QString& description)> alert;
    std::function<Route(qint64 complaintId)> details;
};

// The learner's notifications, ten a page. Opening one marks it read on the server and, once
// marked, the list fetches page 1 again.
class NotificationListController {
public:
    // Starts fetching page 1.
    NotificationListController(HomeRepositoryBase& repository, Navigator& navigator, NotificationListRoutes routes);
    ~NotificationListController();

    NotificationListController(const NotificationListController&) = delete;
    NotificationListController& operator=(const NotificationListController&) = delete;

    Observable<NotificationListState>& listState() { return pages_.listState; }
    const PagedServerList<NotificationDetailsModel>& pages() const { return pages_; }
    // The mark-as-read call is running.
    Observable<bool> markReadBusy{false};

    // The end row came into view.
    void loadNextPage() { pages_.loadNextPage(); }
    // Opens the notification at index; an index outside the rows shown opens nothing.
    void onNotificationTapped(qsizetype index);
    void markNotificationAsRead(const QString& id);
    void refreshDataAfterPop() { pages_.reloadFromFirstPage(); }

private:
    FetchNotificationListUsecase fetchUsecase_;
    MarkNotificationReadUsecase markReadUsecase_;
    Navigator& navigator_;
    NotificationListRoutes routes_;
    PagedServerList<NotificationDetailsModel> pages_;
    LifetimeGuard guard_;
};

// "Created on : " and the day/month/year of the date as sent, in UTC; the text as sent when it
// names no real date.
QString notificationCreatedOnText(const QString& createdAt);

}  // namespace tavrinex
