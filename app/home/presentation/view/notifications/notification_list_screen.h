#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/notifications/notification_list_controller.h"
#include "home/presentation/view/paged_list/paged_list_page.h"

#include <QWidget>

namespace tavrinex {

// The learner's notifications, ten at a time; the next page is asked for when the end row
// comes into view or takes the focus.
class NotificationListScreenAndroid final : public QWidget {
public:
    explicit NotificationListScreenAndroid(ScreenContext& context);

    NotificationListController& controller() { return controller_; }

private:
    void render(const NotificationListState& state);
    QWidget* buildRow(const NotificationDetailsModel& notification, int index);

    ScreenContext& context_;
    HomeRepository repository_;
    NotificationListController controller_;
    PagedListPage page_;
    bool progressShown_ = false;
    std::optional<PagedListBody> shownBody_;
    std::vector<NotificationDetailsModel> shownRows_;
    bool shownEndRow_ = false;
    Subscription listening_;
};

// The notification list as an unnamed page; the alert of a notification without a support
// request ("Notification Alert", its text, "OKAY" closing with true) as a dialog.
Route notificationListRoute(ScreenContext& context);
Route notificationAlertRoute(Navigator& navigator, const QString& description);

}  // namespace tavrinex
