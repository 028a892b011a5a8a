/*
 * Shows the learner's progress as a paged table with a lesson search that takes digits only, and
 * rebuilds or extends it as the controller publishes. Three subscriptions call render, which
 * gathers the list state and shown rows into a Shown value and stops when it equals the last one.
 * When the new rows only extend the old ones, growTable puts the next page where the loading row
 * was, so the focus stays put. Otherwise clearBody remembers the focused cell's name and empties
 * the body, a table, line or spinner is built, and that name is looked up to put the focus back.
 * NextPageWatch owns the loading row and ProgressTableKeys the arrow keys.
 */
#include "home/presentation/view/progress_list/user_lesson_progress_status_list_screen.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/components/form_text_field.h"
#include "home/presentation/view/components/search_icon.h"
#include "home/presentation/view/paged_list/list_status_widgets.h"
#include "home/presentation/view/progress_list/announced_cell.h"
#include "home/presentation/view/progress_list/progress_table_keys.h"
#include "home/presentation/view/support_requests/support_request_app_bar.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

const QString noProgressText = QStringLiteral("No progress yet");

// Object names let cells be found after rebuilds: the data cell in row 3, column 1 is "cell 3,1"
// and row 3's Show button is "show 3", where the row is the index into the shown rows, not the
// grid row.
QString cellName(std::size_t row, int column) { return QStringLiteral("cell %1,%2").arg(row).arg(column); }
QString showButtonName(std::size_t row) { return QStringLiteral("show %1").arg(row); }

}  // namespace

// controller_ is declared before nextPage_, so the page-loading callback given to nextPage_ refers
// to a controller that is already built.
UserLessonProgressStatusListScreen::UserLessonProgressStatusListScreen(ScreenContext& context, ProgressListRoutes routes)
    : context_(context),
      repository_(HomeRemoteDatasource::instance()),
      controller_(context, repository_, std::move(routes)),
      nextPage_([this] { controller_.loadNextPage(); })
{
    setObjectName(QStringLiteral("UserLessonProgressStatusListScreen"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new SupportRequestAppBar(QStringLiteral("Your Progress Screen"), [this] { context_.navigator.pop(); }, this);
    column->addWidget(bar);
    search_ = buildSearch();
    column->addWidget(search_);
    auto* body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    column->addWidget(body, 1);
    focus_ = std::make_unique<ScreenFocus>(*this, context.navigator, *bar->title());

    // Any of the three subscriptions re-renders; a notification that changes nothing shown stops
    // at render's equality check.
    render();
    listening_ = controller_.listState().subscribe([this](const ProgressListState&) { render(); });
    shownRows_ = controller_.shownProgressList.subscribe([this](const std::vector<ProgressRow>&) { render(); });
    // Only a differing text is written back, so when the value already matches, the field's text,
    // cursor and undo history stay as they are.
    searchText_ = controller_.searchText.subscribe([this](const QString& text) {
        if (search_->text() != text)
            search_->setText(text);
    });
}

QLineEdit* UserLessonProgressStatusListScreen::buildSearch()
{
    auto* field = new FormTextField(QStringLiteral("Search by lesson number"), this);
    field->setPlaceholderText(QStringLiteral("Search by lesson number"));
    // Max length and validator together accept at most three digits: "7" and "123" are taken,
    // while "1a" and "1234" are not.
    field->setMaxLength(3);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(field, &QLineEdit::returnPressed, this, [this] {
        controller_.filterList(search_->text());
        // The learner asked, and the search field would keep the focus: a search without a
        // match is read out by the line saying so taking it.
        if (statusLine_)
            focus_->move(statusLine_);
    });
    showSearchIcon(*field);
    field->hide();
    return field;
}

void UserLessonProgressStatusListScreen::render()
{
    const ProgressListState& state = controller_.listState().value();
    // progressShown_ turns true the first time the spinner is chosen and then stays true; it is
    // passed back into pagedListBody on every later call.
    const PagedListBody body = pagedListBody(state, progressShown_);
    if (body == PagedListBody::progress)
        progressShown_ = true;
    // This runs before the equality check, so the loading row follows state.loading even when
    // nothing else shown changes.
    nextPage_.showFetching(state.loading);
    const bool withRows = body == PagedListBody::rows;
    // Rows are kept only for the rows body, and the loading row only while more pages remain, so a
    // failure or spinner never compares equal to a table.
    Shown next{body, withRows ? controller_.shownProgressList.value() : std::vector<ProgressRow>{},
               withRows && controller_.pages().hasMorePages()};
    if (shown_ == next)
        return;
    if (extendsShownRows(next)) {
        // Shown first: asking for the next page renders again before growTable returns.
        const std::size_t had = shown_->rows.size();
        shown_ = std::move(next);
        growTable(had);
        return;
    }
    clearBody();
    // next is copied, not moved, because its rows and endRow are read below.
    shown_ = next;

    // The title asked for the focus first and keeps it, so the screen's name is heard; Tab
    // leads on to the search.
    search_->setVisible(withRows);
    QWidget* asking = nullptr;
    switch (body) {
    case PagedListBody::progress:
        body_->addWidget(listSpinner(this), 0, Qt::AlignCenter);
        break;
    case PagedListBody::failure:
        asking = listStatusLine(QStringLiteral("Something went wrong,please try again"), this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::empty:
        asking = listStatusLine(noProgressText, this);
        body_->addWidget(asking, 0, Qt::AlignVCenter);
        break;
    case PagedListBody::rows:
        if (next.rows.empty()) {
            asking = listStatusLine(noProgressText, this);
            body_->addWidget(asking, 0, Qt::AlignTop);
        } else {
            body_->addWidget(buildTable(next.rows, next.endRow), 1);
        }
        break;
    }
    for (int index = 0; index < body_->count(); ++index) {
        if (QWidget* widget = body_->itemAt(index)->widget())
            widget->show();
    }
    // The remembered name is looked up in the new table; for example, "cell 5,2" returns the focus
    // to row 5, column 2. The name is cleared afterwards either way, so a later rebuild starts
    // without it.
    if (scroll_ && !focusedCell_.isEmpty()) {
        if (auto* again = scroll_->widget()->findChild<QWidget*>(focusedCell_))
            focus_->move(again);
    }
    focusedCell_.clear();
    // Kept for the search field's Return handler, which moves the focus to this line.
    statusLine_ = asking;
    if (asking)
        focus_->offer(asking);
    if (next.endRow)
        nextPage_.askIfEndRowReached();
}

void UserLessonProgressStatusListScreen::clearBody()
{
    // The learner who went past the last row goes on at the first row of the next page.
    if (nextPage_.endRowFocused())
        focusedCell_ = landingName(shown_->rows.size());
    else if (scroll_ && scroll_->isAncestorOf(QApplication::focusWidget()))
        focusedCell_ = QApplication::focusWidget()->objectName();
    // The watch, the pointers to the old table and the status line are dropped before the old
    // widgets are queued for deletion.
    nextPage_.forget();
    scroll_ = nullptr;
    grid_ = nullptr;
    statusLine_ = nullptr;
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            focus_->release(*widget);
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QWidget* UserLessonProgressStatusListScreen::cell(const QString& text, const QString& announcement, bool atOnce,
                                                  const QString& name)
{
    // announcement and atOnce are captured by copy, so the cell still has them after this call
    // returns.
    auto* shown = new AnnouncedCell(text, [this, announcement, atOnce] { controller_.announce(announcement, atOnce); });
    shown->setObjectName(name);
    return shown;
}

QWidget* UserLessonProgressStatusListScreen::buildTable(const std::vector<ProgressRow>& rows, bool endRow)
{
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    auto* table = new QWidget;
    grid_ = new QGridLayout(table);
    grid_->setSpacing(0);
    // keys_ is made before addRows, which hands each Show button to keys_->watch; scroll_ and
    // grid_ are set first because addRows places cells through grid_.
    keys_ = new ProgressTableKeys(*scroll_, *grid_, nextPage_);
    int column = 0;
    for (const ProgressColumn kind : progressColumns) {
        const QString text = progressHeaderText(kind);
        QWidget* header = cell(text, text, false, QStringLiteral("header %1").arg(column));
        header->setStyleSheet(header->styleSheet() + QStringLiteral("QLabel { background: #E0E0E0; font-weight: bold; }"));
        grid_->addWidget(header, 0, column++);
    }
    addRows(rows, 0);
    if (endRow)
        grid_->addWidget(nextPage_.makeEndRow(*scroll_, table), static_cast<int>(rows.size()) + 1, 0, Qt::AlignCenter);
    // Row 0 holds the headers, data rows take 1 to n, the loading row n+1 and the stretch row n+2.
    // With 10 rows, the loading row is grid row 11 and row 12 stretches.
    grid_->setRowStretch(static_cast<int>(rows.size()) + 2, 1);
    scroll_->setWidget(table);
    // The cells speak themselves as they gain the focus: the screen reader says nothing of them.
    hideFromScreenReader(*scroll_);
    return scroll_;
}

bool UserLessonProgressStatusListScreen::extendsShownRows(const Shown& next) const
{
    // Growing needs a table still on screen, both states showing rows, and a new list that keeps
    // the old rows on top.
    return shown_ && scroll_ && grid_ && shown_->body == PagedListBody::rows && next.body == PagedListBody::rows &&
           rowsAddedBelow(shown_->rows, next.rows);
}

// A page that arrived joins the rows in place: a rebuilt table would take the focus from the
// learner's cell through the title, which the screen reader would say again.
void UserLessonProgressStatusListScreen::growTable(std::size_t had)
{
    const Shown& next = *shown_;
    // The old stretch row is released first, and the new rows take grid rows from had+1 on, where
    // the loading row sat. With had 10 and 20 rows now, row 12 stops stretching, rows 11 to 20 are
    // filled, the new loading row goes to 21 and row 22 stretches.
    grid_->setRowStretch(static_cast<int>(had) + 2, 0);
    nextPage_.replaceEndRow(
        [&]() -> QWidget& {
            const std::vector<QWidget*> added = addRows(next.rows, had);
            for (QWidget* cell : added)
                cell->show();
            // The first added holder is handed back to replaceEndRow; the second callback falls
            // back on it when no cell has the landing name.
            return *added.front();
        },
        [this, had](QWidget& first) {
            QWidget* landing = scroll_->widget()->findChild<QWidget*>(landingName(had));
            focus_->move(landing ? landing : &first);
        });
    if (next.endRow) {
        QWidget* endRow = nextPage_.makeEndRow(*scroll_, scroll_->widget());
        grid_->addWidget(endRow, static_cast<int>(next.rows.size()) + 1, 0, Qt::AlignCenter);
        endRow->show();
    }
    grid_->setRowStretch(static_cast<int>(next.rows.size()) + 2, 1);
    if (next.endRow)
        nextPage_.askIfEndRowReached();
}

std::vector<QWidget*> UserLessonProgressStatusListScreen::addRows(const std::vector<ProgressRow>& rows, std::size_t from)
{
    std::vector<QWidget*> added;
    for (std::size_t index = from; index < rows.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        int column = 0;
        for (const ProgressColumn kind : progressColumns) {
            const QString name = cellName(index, column);
            if (kind != ProgressColumn::showAttempts) {
                added.push_back(cell(progressCellText(kind, rows[index]), progressCellAnnouncement(kind, rows[index]), false, name));
                grid_->addWidget(added.back(), line, column++);
                continue;
            }
            // The cell speaks at once; its button after the pause, as the other cells.
            auto* holder = cell(QString(), progressCellAnnouncement(kind, rows[index]), true, name);
            auto* layout = new QHBoxLayout(holder);
            // The click acts only while this screen is the navigator's top widget, so a click
            // arriving after another screen was pushed opens nothing.
            auto* show = new ActionButton(QStringLiteral("Show"), [this, index] {
                if (context_.navigator.topWidget() == this)
                    controller_.showAttempts(static_cast<qsizetype>(index));
            });
            show->setObjectName(showButtonName(index));
            // This screen's eventFilter announces the button when it gains the focus; keys_ gives
            // it Up and Down.
            show->installEventFilter(this);
            keys_->watch(*show);
            layout->addWidget(show);
            added.push_back(holder);
            grid_->addWidget(holder, line, column++);
        }
    }
    return added;
}

QString UserLessonProgressStatusListScreen::landingName(std::size_t row) const
{
    // Before any table exists keys_ is null and the default spot is used, so row 4 gives "cell
    // 4,0".
    const ProgressTableKeys::Spot spot = keys_ ? keys_->landing() : ProgressTableKeys::Spot{};
    return spot.onButton ? showButtonName(row) : cellName(row, spot.column);
}

bool UserLessonProgressStatusListScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Only Show buttons have names starting with "show ", since cells are named "cell r,c" and
    // headers "header N"; the event still goes on to the base filter.
    if (event->type() == QEvent::FocusIn && watched->objectName().startsWith(QStringLiteral("show ")))
        controller_.announce(showButtonAnnouncement, false);
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrinex
