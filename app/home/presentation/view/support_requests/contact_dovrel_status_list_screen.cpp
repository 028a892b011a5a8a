/*
 * Shows the learner's paged request list, driven by the controller's listState. render picks a
 * body kind through pagedListBody, and showBody rebuilds only when the kind, the rows or the end
 * row differ from what is on screen. PagedListPage holds the layout, the end row that asks for the
 * next page, and the focus. Tapped rows go to the controller by index, and "Create Request" goes
 * to its navigation. continueAt_ carries the learner's place from the end row to the first row of
 * the page that follows.
 */
#include "home/presentation/view/support_requests/contact_dovrel_status_list_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/support_requests/support_request_texts.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/status_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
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
      page_(*this, title, context.navigator, [this] { controller_.loadNextPage(); }),
      progressShown_(progressShown)
{
    setObjectName(QStringLiteral("ContactDovrelStatusListScreen"));
    // The current state is drawn first, then every later state; listening_ keeps the subscription
    // alive with the screen.
    render(controller_.listState().value());
    listening_ = controller_.listState().subscribe([this](const ContactDovrelStatusListState& state) { render(state); });
}

void ContactDovrelStatusListScreen::render(const ContactDovrelStatusListState& state)
{
    const PagedListBody body = pagedListBody(state, progressShown_);
    // Once a progress body has been shown, progressShown_ stays true and is passed to
    // pagedListBody for every later state.
    if (body == PagedListBody::progress)
        progressShown_ = true;
    page_.showFetching(state.loading);
    showBody(body, state);
}

void ContactDovrelStatusListScreen::showBody(PagedListBody body, const ContactDovrelStatusListState& state)
{
    // A state without rows counts as an empty list.
    const std::vector<ContactDovrelDetailsModel> rows = state.rows.value_or(std::vector<ContactDovrelDetailsModel>{});
    // The end row is drawn only with a rows body and while the controller's pages report more to
    // come.
    const bool endRow = body == PagedListBody::rows && controller_.pages().hasMorePages();
    // Example: the loading flag flips but the same rows and end row come back, so only
    // showFetching in render changes and the body is left as it is.
    if (shownBody_ == body && (body != PagedListBody::rows || (rows == shownRows_ && endRow == shownEndRow_)))
        return;
    // When the page can grow the shown rows in place, the full rebuild below is skipped and only
    // the end-row flag is recorded.
    if (shownBody_ == body && body == PagedListBody::rows &&
        page_.growRowsIfAdded(shownRows_, rows, endRow,
                              [this](const ContactDovrelDetailsModel& row, int index) { return buildRow(row, index); })) {
        shownEndRow_ = endRow;
        return;
    }
    // The learner who reached the end row goes on at the first row of the new page; while it
    // loads, the last row holds the focus.
    if (page_.endRowFocused())
        continueAt_ = static_cast<int>(shownRows_.size());
    page_.clear();
    shownBody_ = body;
    shownRows_ = rows;
    shownEndRow_ = endRow;

    QWidget* asking = nullptr;  // what asks for the focus once the body is shown
    bool moving = false;
    switch (body) {
    case PagedListBody::progress:
        page_.body().addWidget(listSpinner(this), 0, Qt::AlignCenter);
        break;
    case PagedListBody::failure: {
        auto* line = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        page_.body().addWidget(line, 0, Qt::AlignVCenter);
        asking = line;
        break;
    }
    case PagedListBody::empty: {
        auto* line = listStatusLine(QStringLiteral("Request list is empty"), this);
        page_.body().addStretch();
        page_.body().addWidget(line);
        QWidget* create = buildCreateButton();
        page_.body().addWidget(create, 0, Qt::AlignHCenter);
        page_.body().addStretch();
        asking = line;
        break;
    }
    case PagedListBody::rows: {
        QScrollArea* list =
            page_.buildRows(static_cast<int>(rows.size()), [&](int index) { return buildRow(rows[static_cast<std::size_t>(index)], index); }, endRow);
        page_.body().addWidget(list, 1);
        QWidget* create = buildCreateButton();
        page_.body().addWidget(create, 0, Qt::AlignRight);
        // Finds the row headings by the object name set in buildRow.
        const auto rowButtons = list->widget()->findChildren<QPushButton*>(QStringLiteral("RequestRow"));
        moving = continueAt_.has_value() && !rowButtons.isEmpty();
        asking = create;
        if (moving) {
            // Example: continueAt_ is 10 and the new page brings 20 buttons, so row 10 is focused
            // and continueAt_ cleared; with only 10 buttons while still loading, row 9 holds the
            // focus and continueAt_ waits for the next rebuild.
            asking = rowButtons[std::min<qsizetype>(*continueAt_, rowButtons.size() - 1)];
            if (*continueAt_ < rowButtons.size() || !state.loading)
                continueAt_.reset();
        }
        break;
    }
    }
    // Any body other than rows drops a pending continuation.
    if (body != PagedListBody::rows)
        continueAt_.reset();
    page_.showNow();
    // Continuing moves the focus even over a control that holds it, while a status line or "Create
    // Request" only offers it.
    if (asking && moving)
        page_.focus().move(asking);
    else if (asking)
        page_.focus().offer(asking);
    if (endRow)
        page_.askForNextPageIfEndRowShown();
}

QWidget* ContactDovrelStatusListScreen::buildRow(const ContactDovrelDetailsModel& request, int index)
{
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    // index is the row's place in the list, which the controller uses to find the tapped request.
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
    // Focusing the row lands on its heading, which is the control found again as "RequestRow".
    row->setFocusProxy(heading);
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
    // Created on every rebuild, because page_.clear() removes the previous one.
    auto* create = new ActionButton(QStringLiteral("Create Request"), [this] { controller_.navigateToContactDovrelScreen(); }, this);
    create->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #2196F3; padding: 8px 16px; border-radius: 6px; }"
                                         "QPushButton:focus { border: 2px solid palette(highlight); }"));
    return create;
}

}  // namespace tavrinex
