#pragma once

#include "home/presentation/view/paged_list/next_page_watch.h"
#include "home/presentation/view/support_requests/screen_focus.h"

#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <vector>

class QVBoxLayout;
class QWidget;

namespace tavrinex {

class Navigator;

// The page of a server list's screen: the bar with the back control and the title the screen
// opens on, and below it the body each render of the list's state fills anew. The rows stand in
// a scroll area ending, while more pages wait, in a loading row (NextPageWatch).
class PagedListPage final {
public:
    PagedListPage(QWidget& screen, const QString& title, Navigator& navigator, std::function<void()> nextPageWanted);

    ScreenFocus& focus() { return focus_; }
    QVBoxLayout& body() { return body_; }

    // Takes the body's widgets down; a focus inside them goes back to the title.
    void clear();
    // A layout shows new children only from the event loop; the focus needs them shown now.
    void showNow();
    // The rows one under another with dividers between them, and the loading row when endRow.
    QScrollArea* buildRows(int count, const std::function<QWidget*(int index)>& buildRow, bool endRow);
    // The rows from `had` to `count` join the rows built, in place: the focus stays where it is,
    // or, on the loading row, goes on at the first of them.
    void growRows(int had, int count, const std::function<QWidget*(int index)>& buildRow, bool endRow);
    // When next only adds rows below `shown`, as a page that arrived does: they join in place
    // (growRows), `shown` becomes next, and true.
    template <typename Row, typename BuildRow>
    bool growRowsIfAdded(std::vector<Row>& shown, const std::vector<Row>& next, bool endRow, BuildRow buildRow)
    {
        if (!rowsAddedBelow(shown, next))
            return false;
        const int had = static_cast<int>(shown.size());
        shown = next;
        growRows(had, static_cast<int>(next.size()),
                 [&](int index) { return buildRow(next[static_cast<std::size_t>(index)], index); }, endRow);
        return true;
    }
    bool endRowFocused() const { return nextPage_.endRowFocused(); }
    void askForNextPageIfEndRowShown() { nextPage_.askIfEndRowReached(); }
    // Every render: whether a page is being fetched.
    void showFetching(bool fetching) { nextPage_.showFetching(fetching); }

private:
    struct AddedRows {
        QWidget* firstRow = nullptr;
        // The rows and their dividers.
        std::vector<QWidget*> widgets;
    };
    AddedRows addRows(int from, int count, const std::function<QWidget*(int index)>& buildRow);
    // The loading row, below the rows.
    QWidget* addEndRow();

    struct Frame {
        QWidget& title;
        QVBoxLayout& body;
    };
    static Frame buildFrame(QWidget& screen, const QString& title, Navigator& navigator);
    PagedListPage(QWidget& screen, Navigator& navigator, std::function<void()> nextPageWanted, Frame frame);

    QWidget& screen_;
    QVBoxLayout& body_;
    ScreenFocus focus_;
    NextPageWatch nextPage_;
    // The scroll area of the rows built and the column in it.
    QPointer<QScrollArea> rowsArea_;
    QVBoxLayout* rowsColumn_ = nullptr;
};

}  // namespace tavrinex
