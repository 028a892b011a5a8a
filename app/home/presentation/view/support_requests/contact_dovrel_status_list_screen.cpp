#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/support_requests/support_request_texts.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/status_chip.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

const QString title = QStringLiteral("Contact Dovrel Request's List Screen");

}  // namespace

ContactDovrelStatusListScreen::ContactDovrelStatusListScreen(ScreenContext& context, ContactDovrelStatusListRoutes routes,
                                                             bool progressShown)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(repository_, context.navigator, std::move(routes)),
      progressShown_(progressShown)
{
    setObjectName(QStringLiteral("ContactDovrelStatusListScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(title, [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);
    auto* body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    column->addWidget(body, 1);
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());

    render(controller_.listState().value());
    listening_ = controller_.listState().subscribe([this](const ContactDovrelStatusListState& state) { render(state); });
}

void ContactDovrelStatusListScreen::render(const ContactDovrelStatusListState& state)
{
    const PagedListBody body = pagedListBody(state, progressShown_);
    if (body == PagedListBody::progress)
        progressShown_ = true;
    showBody(body, state);
}

void ContactDovrelStatusListScreen::showBody(PagedListBody body, const ContactDovrelStatusListState& state)
{
    const std::vector<ContactDovrelDetailsModel> rows = state.rows.value_or(std::vector<ContactDovrelDetailsModel>{});
    const bool endRow = body == PagedListBody::rows && controller_.pages().hasMorePages();
    if (shownBody_ == body && (body != PagedListBody::rows || (rows == shownRows_ && endRow == shownEndRow_)))
        return;
    // The learner who reached the end row goes on at the first row of the new page; while it
    // loads, the last row holds the focus.
    if (endRow_ && endRow_->hasFocus())
        continueAt_ = static_cast<int>(shownRows_.size());
    clearBody();
    shownBody_ = body;
    shownRows_ = rows;
    shownEndRow_ = endRow;

    QWidget* asking = nullptr;  // what asks for the focus once the body is shown
    bool moving = false;
    switch (body) {
    case PagedListBody::progress:
        body_->addWidget(listSpinner(this), 0, Qt::AlignCenter);
        break;
    case PagedListBody::failure: {
        auto* line = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        body_->addWidget(line, 0, Qt::AlignVCenter);
        asking = line;
        break;
    }
    case PagedListBody::empty: {
        auto* line = listStatusLine(QStringLiteral("Request list is empty"), this);
        body_->addStretch();
        body_->addWidget(line);
        QWidget* create = buildCreateButton();
        body_->addWidget(create, 0, Qt::AlignHCenter);
        body_->addStretch();
        asking = line;
        break;
    }
    case PagedListBody::rows: {
        body_->addWidget(buildRows(rows, endRow), 1);
        QWidget* create = buildCreateButton();
        body_->addWidget(create, 0, Qt::AlignRight);
        const auto rowButtons = scroll_->widget()->findChildren<QPushButton*>(QStringLiteral("RequestRow"));
        moving = continueAt_.has_value() && !rowButtons.isEmpty();
        asking = create;
        if (moving) {
            asking = rowButtons[std::min<qsizetype>(*continueAt_, rowButtons.size() - 1)];
            if (*continueAt_ < rowButtons.size() || !state.loading)
                continueAt_.reset();
        }
        break;
    }
    }
    if (body != PagedListBody::rows)
        continueAt_.reset();
    showBodyNow();
    if (asking && moving)
        focus_->move(asking);
    else if (asking)
        focus_->offer(asking);
    if (endRow)
        askForNextPageIfEndRowShown();
}

// A layout shows new children only from the event loop; the focus needs them shown now.
void ContactDovrelStatusListScreen::showBodyNow()
{
    for (int index = 0; index < body_->count(); ++index) {
        if (QWidget* widget = body_->itemAt(index)->widget())
            widget->show();
    }
}

void ContactDovrelStatusListScreen::clearBody()
{
    endRow_ = nullptr;
    scroll_ = nullptr;
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            focus_->release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QWidget* ContactDovrelStatusListScreen::buildRows(const std::vector<ContactDovrelDetailsModel>& rows, bool endRow)
{
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setFrameShape(QFrame::NoFrame);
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
    scroll_->setWidget(list);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { askForNextPageIfEndRowShown(); });
    return scroll_;
}

QWidget* ContactDovrelStatusListScreen::buildRow(const ContactDovrelDetailsModel& request, int index)
{
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    auto* heading = new ActionButton(requestRowTitle(request), [this, index] {
        // Taps reach the list only while it is the current route.
        if (context_.navigator.topWidget() == this)
            controller_.onTicketTapped(index);
    });
    heading->setObjectName(QStringLiteral("RequestRow"));
    heading->setFlat(true);
    heading->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 4px; }"
                                          "QPushButton:focus { border: 2px solid palette(highlight); }"));
    column->addWidget(heading);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Status: "), row));
    line->addWidget(new StatusChip(request.status, row));
    line->addSpacing(24);
    line->addWidget(new QLabel(createdOnText(request.createdAt), row));
    line->addStretch();
    column->addLayout(line);
    return row;
}

QWidget* ContactDovrelStatusListScreen::buildCreateButton()
{
    auto* create = new ActionButton(QStringLiteral("Create Request"), [this] { controller_.navigateToContactDovrelScreen(); }, this);
    create->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #2196F3; padding: 8px 16px; border-radius: 6px; }"
                                         "QPushButton:focus { border: 2px solid palette(highlight); }"));
    return create;
}

void ContactDovrelStatusListScreen::askForNextPageIfEndRowShown()
{
    if (!endRow_ || controller_.listState().value().loading)
        return;
    if (endRow_->hasFocus() || !endRow_->visibleRegion().isEmpty())
        controller_.loadNextPage();
}

bool ContactDovrelStatusListScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == endRow_ && (type == QEvent::FocusIn || type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        askForNextPageIfEndRowShown();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
