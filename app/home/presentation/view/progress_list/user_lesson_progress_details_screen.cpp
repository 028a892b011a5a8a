/*
 * Shows one lesson's attempts as a grid of status and last-update cells under an app bar whose
 * back action pops the navigator. The controller's detailsState drives it: render runs once with
 * the current value and again for each published state. Each time, it empties the body and refills
 * it with a spinner, an error or empty line, or the table. The error line, the empty line or the
 * table's first status cell is then offered to ScreenFocus.
 */
#include "home/presentation/view/progress_list/user_lesson_progress_details_screen.h"

#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// Header labels keep QLabel's default NoFocus policy, so Tab passes over them to the data cells;
// the grey background and bold text mark them as headers.
QLabel* headerCell(const QString& text)
{
    auto* cell = new QLabel(text);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMargin(6);
    cell->setStyleSheet(QStringLiteral("QLabel { background: #E0E0E0; font-weight: bold; }"));
    return cell;
}

// Data cells take the focus from Tab and click. Their accessible name joins column and text:
// column "Status" with text "open" reads "Status: open", so the column is heard with each value.
QLabel* labelledCell(const QString& column, const QString& text)
{
    auto* cell = new QLabel(text);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMargin(6);
    cell->setFocusPolicy(Qt::StrongFocus);
    cell->setAccessibleName(column + QStringLiteral(": ") + text);
    return cell;
}

}  // namespace

// repository_ is declared before controller_, so it is built first and can be handed to the
// controller.
UserLessonProgressDetailsScreenAndroid::UserLessonProgressDetailsScreenAndroid(ScreenContext& context,
                                                                               const QString& progressId)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(repository_, progressId, clockOf(context.services))
{
    setObjectName(QStringLiteral("UserLessonProgressDetailsScreenAndroid"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(QStringLiteral("Attempt Details Screen"), [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);
    auto* body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    column->addWidget(body, 1);
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());

    // Rendering the current value before subscribing fills the body at once; the subscription then
    // re-renders on every later state for as long as listening_ lives.
    render(controller_.detailsState.value());
    listening_ = controller_.detailsState.subscribe([this](const UserLessonProgressDetailsState& state) { render(state); });
}

void UserLessonProgressDetailsScreenAndroid::render(const UserLessonProgressDetailsState& state)
{
    // Old widgets are released from focus_, hidden and only queued with deleteLater, so they
    // vanish at once but are destroyed after control returns to the event loop; the layout items
    // themselves are deleted here.
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            focus_->release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    QWidget* asking = nullptr;
    if (state.loading) {
        body_->addWidget(listSpinner(this), 0, Qt::AlignCenter);
    } else if (!state.loadedOk) {
        asking = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
    } else if (!state.attemptList) {
        asking = listStatusLine(QStringLiteral("No attempts yet"), this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
    } else {
        QWidget* table = buildTable(*state.attemptList);
        body_->addWidget(table, 1);
        // The first attempt's status cell, found by the "status N" name buildTable gives it; with
        // an empty attempt list there is no such cell and nothing is offered.
        asking = table->findChild<QWidget*>(QStringLiteral("status 0"));
    }
    // New widgets are shown before the offer below, so the offered widget is already visible when
    // it may take the focus.
    for (int index = 0; index < body_->count(); ++index) {
        if (QWidget* widget = body_->itemAt(index)->widget())
            widget->show();
    }
    if (asking)
        focus_->offer(asking);
}

QWidget* UserLessonProgressDetailsScreenAndroid::buildTable(const std::vector<ProgressRow>& attempts)
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    // The scroll area itself takes no focus, so Tab goes straight from cell to cell.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setSpacing(0);
    grid->addWidget(headerCell(QStringLiteral("Status")), 0, 0);
    grid->addWidget(headerCell(QStringLiteral("Last Updated")), 0, 1);
    for (std::size_t index = 0; index < attempts.size(); ++index) {
        const ProgressRow& attempt = attempts[index];
        QLabel* status = labelledCell(QStringLiteral("Status"), attemptStatusText(attempt.progress.status));
        status->setObjectName(QStringLiteral("status %1").arg(index));
        status->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }"
                                             "QLabel:focus { border: 2px solid palette(highlight); }")
                                  .arg(attemptStatusColor(attempt.progress.status).name()));
        grid->addWidget(status, static_cast<int>(index) + 1, 0);
        QLabel* updated = labelledCell(QStringLiteral("Last Updated"), attempt.lastUpdated);
        updated->setStyleSheet(QStringLiteral("QLabel:focus { border: 2px solid palette(highlight); }"));
        grid->addWidget(updated, static_cast<int>(index) + 1, 1);
    }
    // Row 0 holds the headers and attempt i sits in grid row i+1, so the stretch row after the
    // last attempt takes the spare height. With three attempts, rows 1 to 3 are filled and row 4
    // stretches, keeping the rows at the top.
    grid->setRowStretch(static_cast<int>(attempts.size()) + 1, 1);
    scroll->setWidget(table);
    return scroll;
}

}  // namespace tavrinex
