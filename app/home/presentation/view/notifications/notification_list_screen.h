#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/notifications/notification_list_controller.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace tavrinex {

// The learner's notifications, ten at a time; the next page is asked for when the end row
// comes into view or takes the focus.
class NotificationListScreenAndroid final : public QWidget {
public:
    explicit NotificationListScreenAndroid(ScreenContext& context);

    NotificationListController& controller() { return controller_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const NotificationListState& state);
    void clearBody();
    QWidget* buildRows(const std::vector<NotificationDetailsModel>& rows, bool endRow);
    QWidget* buildRow(const NotificationDetailsModel& notification, int index);
    void askForNextPageIfEndRowShown();

    ScreenContext& context_;
    HomeRepository repository_;
    NotificationListController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    bool progressShown_ = false;
    QVBoxLayout* body_ = nullptr;
    QPointer<QWidget> endRow_;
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
