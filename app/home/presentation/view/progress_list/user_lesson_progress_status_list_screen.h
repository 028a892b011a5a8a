#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/progress_list/user_lesson_progress_status_list_controller.h"
#include "home/presentation/view/paged_list/next_page_watch.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

class QGridLayout;
class QVBoxLayout;

namespace tavrinex {

class ProgressTableKeys;

// The learner's progress, one row per lesson, with a search by lesson number and a "Show"
// per row for its attempts. The table is hidden from the screen reader: every cell is
// announced by the controller's engine as it takes the focus. The table ends, while more pages
// wait, in the loading row that asks for the next page (NextPageWatch); the learner who reached
// it goes on at the first row of the page that arrives, in the column Down came from
// (ProgressTableKeys).
class UserLessonProgressStatusListScreen final : public QWidget {
public:
    UserLessonProgressStatusListScreen(ScreenContext& context, ProgressListRoutes routes);

    UserLessonProgressStatusListController& controller() { return controller_; }
    QLineEdit* searchField() const { return search_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shown {
        PagedListBody body;
        std::vector<ProgressRow> rows;
        bool endRow = false;
        bool operator==(const Shown&) const = default;
    };

    void render();
    void clearBody();
    QLineEdit* buildSearch();
    QWidget* buildTable(const std::vector<ProgressRow>& rows, bool endRow);
    // Whether next only adds rows below the rows shown.
    bool extendsShownRows(const Shown& next) const;
    // Adds the rows of shown_ below the `had` rows in the table.
    void growTable(std::size_t had);
    // The cells of rows from `from` on, placed in the table; returns the row's cell holders.
    std::vector<QWidget*> addRows(const std::vector<ProgressRow>& rows, std::size_t from);
    QWidget* cell(const QString& text, const QString& announcement, bool atOnce, const QString& name);
    // The name of the cell (or button) in row `row` where the learner on the loading row goes on.
    QString landingName(std::size_t row) const;

    ScreenContext& context_;
    HomeRepository repository_;
    UserLessonProgressStatusListController controller_;
    std::unique_ptr<ScreenFocus> focus_;
    NextPageWatch nextPage_;
    bool progressShown_ = false;
    // The cell that held the focus before the table was rebuilt, by name.
    QString focusedCell_;
    QVBoxLayout* body_ = nullptr;
    QPointer<QLineEdit> search_;
    QPointer<QScrollArea> scroll_;
    // The table's grid inside scroll_.
    QGridLayout* grid_ = nullptr;
    // Up and Down in the table; goes with it.
    QPointer<ProgressTableKeys> keys_;
    // The empty or failure line shown, if any.
    QPointer<QWidget> statusLine_;
    std::optional<Shown> shown_;
    Subscription listening_;
    Subscription shownRows_;
    Subscription searchText_;
};

}  // namespace tavrinex
