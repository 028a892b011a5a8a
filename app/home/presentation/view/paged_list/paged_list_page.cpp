/*
 * Lays out a server list screen and manages its body between renders. buildFrame puts the app bar
 * over a body column. clear empties that column, buildRows fills it with a scroll area of rows and
 * an optional loading row, and growRows appends a page's rows in place. Rows are inserted before a
 * trailing stretch so they stack from the top. NextPageWatch owns the loading row and the
 * next-page requests, and ScreenFocus is told of each widget taken down.
 */
#include "home/presentation/view/paged_list/paged_list_page.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "platform/navigator.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {

// The frame is built first so its title and body can bind the reference members.
PagedListPage::PagedListPage(QWidget& screen, const QString& title, Navigator& navigator, std::function<void()> nextPageWanted)
    : PagedListPage(screen, navigator, std::move(nextPageWanted), buildFrame(screen, title, navigator))
{
}

PagedListPage::PagedListPage(QWidget& screen, Navigator& navigator, std::function<void()> nextPageWanted, Frame frame)
    : screen_(screen), body_(frame.body), focus_(screen, navigator, frame.title), nextPage_(std::move(nextPageWanted))
{
}

// The column of the screen: the bar, whose title the focus rests on, over the body.
PagedListPage::Frame PagedListPage::buildFrame(QWidget& screen, const QString& title, Navigator& navigator)
{
    auto* column = new QVBoxLayout(&screen);
    column->setContentsMargins(0, 0, 0, 0);
    // The bar's back control pops the current route.
    auto* bar = new SupportRequestAppBar(title, [&navigator] { navigator.pop(); }, &screen);
    column->addWidget(bar);
    auto* body = new QWidget(&screen);
    column->addWidget(body, 1);
    // The body layout is made here, on the body widget that owns it.
    return {*bar->title(), *new QVBoxLayout(body)};
}

void PagedListPage::clear()
{
    // The end row is among the widgets about to go, so the watch lets go of it first.
    nextPage_.forget();
    rowsArea_ = nullptr;
    rowsColumn_ = nullptr;
    while (QLayoutItem* item = body_.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The focus is released from each widget before the widget hides.
            focus_.release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void PagedListPage::showNow()
{
    for (int index = 0; index < body_.count(); ++index) {
        if (QWidget* widget = body_.itemAt(index)->widget())
            widget->show();
    }
}

QScrollArea* PagedListPage::buildRows(int count, const std::function<QWidget*(int index)>& buildRow, bool endRow)
{
    auto* scroll = new QScrollArea(&screen_);
    scroll->setWidgetResizable(true);
    // The scroll area takes no focus, so Tab goes straight to the rows.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    rowsColumn_ = new QVBoxLayout(list);
    // The stretch stays last; every row and divider is inserted before it.
    rowsColumn_->addStretch();
    rowsArea_ = scroll;
    addRows(0, count, buildRow);
    if (endRow)
        addEndRow();
    scroll->setWidget(list);
    return scroll;
}

void PagedListPage::growRows(int had, int count, const std::function<QWidget*(int index)>& buildRow, bool endRow)
{
    nextPage_.replaceEndRow(
        [&]() -> QWidget& {
            // Widgets added to an already shown list stay hidden until shown, and the focus can
            // only move to a shown widget.
            const AddedRows added = addRows(had, count, buildRow);
            for (QWidget* shown : added.widgets)
                shown->show();
            return *added.firstRow;
        },
        [this](QWidget& first) { focus_.move(&first); });
    if (endRow) {
        // A new end row for the page after, shown and checked at once, as the rows may still not
        // fill the view.
        addEndRow()->show();
        nextPage_.askIfEndRowReached();
    }
}

// Before the column's closing stretch, each row after a divider but the first.
PagedListPage::AddedRows PagedListPage::addRows(int from, int count, const std::function<QWidget*(int index)>& buildRow)
{
    AddedRows added;
    QWidget* list = rowsColumn_->parentWidget();
    for (int index = from; index < count; ++index) {
        // Example: adding rows 10 to 19 below 10 shown ones gives each of them a divider, row 10
        // included; only index 0 goes without one.
        if (index > 0) {
            auto* divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            // count() - 1 is the stretch's place, so the new widget lands just above it.
            rowsColumn_->insertWidget(rowsColumn_->count() - 1, divider);
            added.widgets.push_back(divider);
        }
        QWidget* row = buildRow(index);
        rowsColumn_->insertWidget(rowsColumn_->count() - 1, row);
        added.widgets.push_back(row);
        if (!added.firstRow)
            added.firstRow = row;
    }
    return added;
}

QWidget* PagedListPage::addEndRow()
{
    QWidget* row = nextPage_.makeEndRow(*rowsArea_, rowsColumn_->parentWidget());
    // Centered, as the row has the bar's fixed size.
    rowsColumn_->insertWidget(rowsColumn_->count() - 1, row, 0, Qt::AlignHCenter);
    return row;
}

}  // namespace tavrinex
