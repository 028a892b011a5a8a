#pragma once

#include "core/util/routing/screen_context.h"
#include "home/domain/usecase/progress_call_usecases.h"
#include "home/presentation/logic/progress_list/progress_row.h"
#include "platform/scheduler.h"

#include <functional>
#include <memory>

namespace tavrinex {

class TextToSpeech;

using ProgressListState = PagedListState<ProgressRow>;

// Where the progress list leads: the attempts of one lesson, by its id in decimal text.
struct ProgressListRoutes {
    std::function<Route(const QString& lessonId)> attempts;
};

// The learner's progress as the server keeps it, ten lessons a page, with a search by lesson
// number over the rows loaded so far. The table's cells are announced by the list's own engine.
class UserLessonProgressStatusListController {
public:
    // Starts fetching page 1.
    UserLessonProgressStatusListController(ScreenContext& context, HomeRepositoryBase& repository, ProgressListRoutes routes);
    ~UserLessonProgressStatusListController();

    UserLessonProgressStatusListController(const UserLessonProgressStatusListController&) = delete;
    UserLessonProgressStatusListController& operator=(const UserLessonProgressStatusListController&) = delete;

    Observable<ProgressListState>& listState() { return pages_.listState; }
    const PagedServerList<ProgressRow>& pages() const { return pages_; }
    // The rows the table shows: every row loaded so far, or those the search found.
    Observable<std::vector<ProgressRow>> shownProgressList;
    // The search field's text; every page that arrives clears it.
    Observable<QString> searchText;

    // The learner reached past the rows loaded so far.
    void loadNextPage() { pages_.loadNextPage(); }
    // Shows the loaded rows whose lesson number is the text; all of them for an empty text.
    void filterList(const QString& text);
    // A cell took the focus: speech stops, and its announcement follows at once or 100 ms later.
    void announce(const QString& announcement, bool atOnce);
    // "Show" of the shown row at index: that lesson's attempts. An index outside opens nothing.
    void showAttempts(qsizetype index);

private:
    void pageArrived(const ProgressListState& state);
    void initializeTts();

    ScreenContext& context_;
    UserLessonProgressStatusListUsecase usecase_;
    ProgressListRoutes routes_;
    PagedServerList<ProgressRow> pages_;
    std::vector<ProgressRow> allProgressList_;
    std::shared_ptr<TextToSpeech> speechEngine_;
    TimerHandle pendingAnnouncement_;
    Subscription arrivals_;
};

}  // namespace tavrinex
