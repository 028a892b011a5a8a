/*
 * Watches the trailing loading row of a paged list and calls nextPageWanted whenever that row is
 * visible in the scroll view or focused. makeEndRow builds the row and routes both the scroll
 * bar's changes and the row's own focus, show, move and resize events to askIfEndRowReached.
 * replaceEndRow swaps the row for a page's rows while keeping the learner's focus, and
 * showFetching toggles only the bar inside it.
 */
#include "home/presentation/view/paged_list/next_page_watch.h"

#include "home/presentation/view/paged_list/list_status_widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

namespace tavrinex {

NextPageWatch::NextPageWatch(std::function<void()> nextPageWanted) : nextPageWanted_(std::move(nextPageWanted)) {}

QWidget* NextPageWatch::makeEndRow(QScrollArea& scroll, QWidget* parent)
{
    // The row stays in place and takes the focus while idle; only the bar in it comes and goes.
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("loading row"));
    row->setFocusPolicy(Qt::StrongFocus);
    row->setAccessibleName(QStringLiteral("Loading"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QProgressBar* bar = listSpinner(row);
    layout->addWidget(bar);
    bar->setVisible(fetching_);
    // The row keeps the bar's fixed size whether or not the bar shows, so it stays in the layout
    // to be seen and focused.
    row->setFixedSize(bar->size());
    row->installEventFilter(this);
    endRow_ = row;
    busy_ = bar;
    // The row is the connection's context, so the connection ends when the row is deleted.
    connect(scroll.verticalScrollBar(), &QScrollBar::valueChanged, row, [this] { askIfEndRowReached(); });
    return row;
}

void NextPageWatch::forget()
{
    endRow_ = nullptr;
    busy_ = nullptr;
}

void NextPageWatch::replaceEndRow(const std::function<QWidget&()>& addRows, const std::function<void(QWidget&)>& moveFocus)
{
    // Kept as a QPointer, so the checks below notice a row that was already destroyed.
    const QPointer<QWidget> leaving = endRow_;
    forget();
    // Out of its layout first, still shown and focused, so that the rows take its place.
    if (leaving && leaving->parentWidget() && leaving->parentWidget()->layout())
        leaving->parentWidget()->layout()->removeWidget(leaving);
    QWidget& first = addRows();
    // With no end row the rows are still added; there is just no focus to carry and nothing to
    // delete.
    if (!leaving)
        return;
    // The focus moves before the row hides, so it goes straight to the first new row.
    if (leaving->hasFocus())
        moveFocus(first);
    leaving->hide();
    leaving->deleteLater();
}

bool NextPageWatch::endRowFocused() const { return endRow_ && endRow_->hasFocus(); }

void NextPageWatch::showFetching(bool fetching)
{
    fetching_ = fetching;
    if (busy_)
        busy_->setVisible(fetching);
}

void NextPageWatch::askIfEndRowReached()
{
    // A hidden row never asks; a visible one asks when focused or when any part of it lies in the
    // view. Several events in a row can each call nextPageWanted.
    if (endRow_ && endRow_->isVisible() && (endRow_->hasFocus() || !endRow_->visibleRegion().isEmpty()))
        nextPageWanted_();
}

bool NextPageWatch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == endRow_ && (type == QEvent::FocusIn || type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        askIfEndRowReached();
    // Events are only watched here, never stopped.
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrinex
