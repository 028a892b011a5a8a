#include "home/presentation/view/paged_list/paged_list_page.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "platform/navigator.h"

#include <QEvent>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavrinex {

PagedListPage::PagedListPage(QWidget& screen, const QString& title, Navigator& navigator, std::function<void()> nextPageWanted)
    : PagedListPage(screen, navigator, std::move(nextPageWanted), buildFrame(screen, title, navigator))
{
}

PagedListPage::PagedListPage(QWidget& screen, Navigator& navigator, std::function<void()> nextPageWanted, Frame frame)
    : screen_(screen), nextPageWanted_(std::move(nextPageWanted)), body_(frame.body), focus_(screen, navigator, frame.title)
{
}

// The column of the screen: the bar, whose title the focus rests on, over the body.
PagedListPage::Frame PagedListPage::buildFrame(QWidget& screen, const QString& title, Navigator& navigator)
{
    auto* column = new QVBoxLayout(&screen);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(title, [&navigator] { navigator.pop(); }, &screen);
    column->addWidget(bar);
    auto* body = new QWidget(&screen);
    column->addWidget(body, 1);
    return {*bar->title(), *new QVBoxLayout(body)};
}

void PagedListPage::clear()
{
    endRow_ = nullptr;
    while (QLayoutItem* item = body_.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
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
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    for (int index = 0; index < count; ++index) {
        if (index > 0) {
            auto* divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            column->addWidget(divider);
        }
        column->addWidget(buildRow(index));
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

bool PagedListPage::endRowFocused() const { return endRow_ && endRow_->hasFocus(); }

void PagedListPage::askForNextPageIfEndRowShown()
{
    if (endRow_ && (endRow_->hasFocus() || !endRow_->visibleRegion().isEmpty()))
        nextPageWanted_();
}

bool PagedListPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == endRow_ && (type == QEvent::FocusIn || type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        askForNextPageIfEndRowShown();
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrinex
