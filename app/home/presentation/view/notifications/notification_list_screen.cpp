#include "home/presentation/view/notifications/notification_list_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "home/presentation/view/support_requests/support_request_routes.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavrinex {

NotificationListScreenAndroid::NotificationListScreenAndroid(ScreenContext& context)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(repository_, context.navigator,
                  NotificationListRoutes{
                      [&context](const QString& description) { return notificationAlertRoute(context.navigator, description); },
                      [&context](qint64 complaintId) { return contactDovrelDetailsRoute(context, complaintId); }})
{
    setObjectName(QStringLiteral("NotificationListScreenAndroid"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(QStringLiteral("Notifications list screen"), [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);
    auto* body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    column->addWidget(body, 1);
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());

    render(controller_.listState().value());
    listening_ = controller_.listState().subscribe([this](const NotificationListState& state) { render(state); });
}

void NotificationListScreenAndroid::render(const NotificationListState& state)
{
    const PagedListBody body = pagedListBody(state, progressShown_);
    if (body == PagedListBody::progress)
        progressShown_ = true;
    const std::vector<NotificationDetailsModel> rows = state.rows.value_or(std::vector<NotificationDetailsModel>{});
    const bool endRow = body == PagedListBody::rows && controller_.pages().hasMorePages();
    if (shownBody_ == body && (body != PagedListBody::rows || (rows == shownRows_ && endRow == shownEndRow_)))
        return;
    // The focused row keeps the focus across a rebuild, by its place.
    QString focusedRow;
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focusedRow = focused->objectName();
    clearBody();
    shownBody_ = body;
    shownRows_ = rows;
    shownEndRow_ = endRow;

    QWidget* asking = nullptr;
    QWidget* list = nullptr;
    switch (body) {
    case PagedListBody::progress:
        body_->addWidget(listSpinner(this), 0, Qt::AlignCenter);
        break;
    case PagedListBody::failure:
        asking = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::empty:
        asking = listStatusLine(QStringLiteral("Notification list is empty"), this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::rows:
        list = buildRows(rows, endRow);
        body_->addWidget(list, 1);
        break;
    }
    for (int index = 0; index < body_->count(); ++index) {
        if (QWidget* widget = body_->itemAt(index)->widget())
            widget->show();
    }
    if (list && focusedRow.startsWith(QStringLiteral("notification "))) {
        if (auto* again = list->findChild<QWidget*>(focusedRow))
            focus_->move(again);
    }
    if (asking)
        focus_->offer(asking);
    if (endRow)
        askForNextPageIfEndRowShown();
}

void NotificationListScreenAndroid::clearBody()
{
    endRow_ = nullptr;
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            focus_->release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QWidget* NotificationListScreenAndroid::buildRows(const std::vector<NotificationDetailsModel>& rows, bool endRow)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index > 0) {
            auto* divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            column->addWidget(divider);
        }
        column->addWidget(buildRow(rows[index], static_cast<int>(index)));
    }
    if (endRow) {
        QProgressBar* end = listSpinner(list);
        end->setFocusPolicy(Qt::StrongFocus);
        end->installEventFilter(this);
        column->addWidget(end, 0, Qt::AlignHCenter);
        endRow_ = end;
    }
    column->addStretch();
    scroll->setWidget(list);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { askForNextPageIfEndRowShown(); });
    return scroll;
}

QWidget* NotificationListScreenAndroid::buildRow(const NotificationDetailsModel& notification, int index)
{
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    auto* heading = new ActionButton(notification.title, [this, index] {
        // Taps reach the list only while it is the current route.
        if (context_.navigator.topWidget() == this)
            controller_.onNotificationTapped(index);
    });
    heading->setObjectName(QStringLiteral("notification %1").arg(index));
    heading->setFlat(true);
    heading->setAccessibleDescription(notification.description);
    heading->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 4px; font-weight: bold; }"
                                          "QPushButton:focus { border: 2px solid palette(highlight); }"));
    column->addWidget(heading);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(notification.description, row), 1);
    line->addWidget(new QLabel(notificationCreatedOnText(notification.createdAt), row));
    column->addLayout(line);
    return row;
}

void NotificationListScreenAndroid::askForNextPageIfEndRowShown()
{
    if (!endRow_ || controller_.listState().value().loading)
        return;
    if (endRow_->hasFocus() || !endRow_->visibleRegion().isEmpty())
        controller_.loadNextPage();
}

bool NotificationListScreenAndroid::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == endRow_ && (type == QEvent::FocusIn || type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        askForNextPageIfEndRowShown();
    return QWidget::eventFilter(watched, event);
}

Route notificationListRoute(ScreenContext& context)
{
    return Route::page(QString(), [&context] { return std::make_unique<NotificationListScreenAndroid>(context); });
}

Route notificationAlertRoute(Navigator& navigator, const QString& description)
{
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
