/*
 * Shows the learner's notifications as a paged list. The constructor renders the controller's
 * current list state and then each new one. render turns a state into one of four bodies on the
 * PagedListPage: a spinner, a failure text, an empty text, or rows. A state that only adds rows
 * below the shown ones grows the list in place; any other change clears the body and rebuilds it,
 * carrying the focus back to the same row by its object name. A tap on a row's heading reaches the
 * controller as that row's index. The file also makes the list's page route and the alert dialog
 * route.
 */
#include "home/presentation/view/notifications/notification_list_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/support_request_routes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {

// The controller's routes build an alert from a notification's text or a support-request details
// page from a complaint id; page_ asks the controller for the next page whenever the end row is
// reached.
NotificationListScreenAndroid::NotificationListScreenAndroid(ScreenContext& context)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(repository_, context.navigator,
                  NotificationListRoutes{
                      [&context](const QString& description) { return notificationAlertRoute(context.navigator, description); },
                      [&context](qint64 complaintId) { return contactDovrelDetailsRoute(context, complaintId); }}),
      page_(*this, QStringLiteral("Notifications list screen"), context.navigator, [this] { controller_.loadNextPage(); })
{
    setObjectName(QStringLiteral("NotificationListScreenAndroid"));
    // Rendered once before subscribing, so the screen has a body before any new state arrives.
    render(controller_.listState().value());
    listening_ = controller_.listState().subscribe([this](const NotificationListState& state) { render(state); });
}

void NotificationListScreenAndroid::render(const NotificationListState& state)
{
    // Once the spinner has been shown, progressShown_ stays true for the screen's life and is
    // passed to every later pagedListBody call.
    const PagedListBody body = pagedListBody(state, progressShown_);
    if (body == PagedListBody::progress)
        progressShown_ = true;
    page_.showFetching(state.loading);
    // A state with no rows yet is treated as an empty vector.
    const std::vector<NotificationDetailsModel> rows = state.rows.value_or(std::vector<NotificationDetailsModel>{});
    // The loading row trails the rows only while the pager reports more pages.
    const bool endRow = body == PagedListBody::rows && controller_.pages().hasMorePages();
    // Same body kind and, for rows, the same rows and end row: nothing to rebuild, since a change
    // in loading alone is already handled by showFetching above.
    if (shownBody_ == body && (body != PagedListBody::rows || (rows == shownRows_ && endRow == shownEndRow_)))
        return;
    // Example: 10 rows shown and 20 arrive whose first 10 match; rows 10 to 19 are added below,
    // growRowsIfAdded itself updates shownRows_, so only the end-row flag is stored here.
    if (shownBody_ == body && body == PagedListBody::rows &&
        page_.growRowsIfAdded(shownRows_, rows, endRow,
                              [this](const NotificationDetailsModel& row, int index) { return buildRow(row, index); })) {
        shownEndRow_ = endRow;
        return;
    }
    // The focused row keeps the focus across a rebuild, by its place; the learner who went past
    // the last row goes on at the first row of the next page.
    QString focusedRow;
    // On the end row the remembered name is one past the last shown row, e.g. "notification 10"
    // after 10 rows, which after the rebuild names the first row of the new page.
    if (page_.endRowFocused())
        focusedRow = QStringLiteral("notification %1").arg(shownRows_.size());
    else if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focusedRow = focused->objectName();
    page_.clear();
    // Stored before building, so the next render compares against what this one shows.
    shownBody_ = body;
    shownRows_ = rows;
    shownEndRow_ = endRow;

    QWidget* asking = nullptr;
    QScrollArea* list = nullptr;
    switch (body) {
    case PagedListBody::progress:
        page_.body().addWidget(listSpinner(this), 0, Qt::AlignCenter);
        break;
    case PagedListBody::failure:
        asking = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        page_.body().addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::empty:
        asking = listStatusLine(QStringLiteral("Notification list is empty"), this);
        page_.body().addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::rows:
        // Each row is built from its index; the scroll area takes the body's stretch.
        list = page_.buildRows(static_cast<int>(rows.size()), [&](int index) { return buildRow(rows[static_cast<std::size_t>(index)], index); }, endRow);
        page_.body().addWidget(list, 1);
        break;
    }
    page_.showNow();
    // Only names of row headings are searched for, so other focused widgets are not restored here.
    if (list && focusedRow.startsWith(QStringLiteral("notification "))) {
        if (auto* again = list->findChild<QWidget*>(focusedRow))
            page_.focus().move(again);
    }
    // A failure or empty text is offered to the page's focus so the screen reader can read it.
    if (asking)
        page_.focus().offer(asking);
    // Checked at once, since a short first page may already leave the end row in view with no
    // scroll or focus event to follow.
    if (endRow)
        page_.askForNextPageIfEndRowShown();
}

QWidget* NotificationListScreenAndroid::buildRow(const NotificationDetailsModel& notification, int index)
{
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    // The heading holds its row's index, which is what the controller gets on a tap.
    auto* heading = new ActionButton(notification.title, [this, index] {
        // Taps reach the list only while it is the current route.
        if (context_.navigator.topWidget() == this)
            controller_.onNotificationTapped(index);
    });
    // This name is the key render uses to find the row again after a rebuild.
    heading->setObjectName(QStringLiteral("notification %1").arg(index));
    heading->setFlat(true);
    // The description is both the heading's accessible description and the label shown below it.
    heading->setAccessibleDescription(notification.description);
    heading->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 4px; font-weight: bold; }"
                                          "QPushButton:focus { border: 2px solid palette(highlight); }"));
    column->addWidget(heading);
    // Focus given to the row goes to its heading.
    row->setFocusProxy(heading);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(notification.description, row), 1);
    line->addWidget(new QLabel(notificationCreatedOnText(notification.createdAt), row));
    column->addLayout(line);
    return row;
}

Route notificationListRoute(ScreenContext& context)
{
    // The route has an empty name; the screen is built only when the route's factory runs.
    return Route::page(QString(), [&context] { return std::make_unique<NotificationListScreenAndroid>(context); });
}

Route notificationAlertRoute(Navigator& navigator, const QString& description)
{
    // One action: an OKAY button that pops the dialog with true.
    const std::vector<ControlFactory> actions{[&navigator] {
        return std::make_unique<ActionButton>(QStringLiteral("OKAY"), [&navigator] { navigator.pop(true); });
    }};
    return dialogRoute(
        [description, actions] {
            return std::make_unique<ShowAlertDialog>(QStringLiteral("Notification Alert"), description, actions, true);
        },
        DialogLook{.cornerRadius = 12, .widthFraction = 0.3, .heightFraction = 0.4}, navigator);
}

}  // namespace tavrinex
