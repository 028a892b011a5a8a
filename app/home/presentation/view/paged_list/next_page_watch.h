#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

class QProgressBar;
class QScrollArea;
class QWidget;

namespace tavrinex {

// Whether next only adds rows below the shown ones, as a page that arrived does.
template <typename Row>
bool rowsAddedBelow(const std::vector<Row>& shown, const std::vector<Row>& next)
{
    return !shown.empty() && next.size() > shown.size() && std::equal(shown.begin(), shown.end(), next.begin());
}

// When a server list asks for its next page: whenever the learner could go past the rows loaded
// so far. That is when the trailing loading row comes into view (the rows do not fill the view,
// or they were scrolled to their end) or takes the focus (Tab or Down past the last row); asking
// only on scrolling left a first page that fits the view with no way on. The loading row is busy
// only while a page is being fetched, so an idle list costs no drawing.
class NextPageWatch final : public QObject {
public:
    explicit NextPageWatch(std::function<void()> nextPageWanted);

    // The trailing row ("loading row") of the rows in scroll, made in parent; it replaces the one
    // before.
    QWidget* makeEndRow(QScrollArea& scroll, QWidget* parent);
    // The rows are gone: no end row until the next is made.
    void forget();
    // A page's rows join the list in the end row's place: addRows places and shows them and
    // returns the first. The learner on the end row goes on there through moveFocus (the focus
    // passes through nothing between, which the screen reader would say), and the end row goes;
    // makeEndRow makes the next one.
    void replaceEndRow(const std::function<QWidget&()>& addRows, const std::function<void(QWidget&)>& moveFocus);
    bool endRowFocused() const;
    // The end row while there is one.
    QWidget* endRow() const { return endRow_; }
    // Whether a page is being fetched: the end row is busy only then.
    void showFetching(bool fetching);
    // Asks for the next page when the end row is in view or focused.
    void askIfEndRowReached();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> nextPageWanted_;
    QPointer<QWidget> endRow_;
    QPointer<QProgressBar> busy_;
    bool fetching_ = false;
};

}  // namespace tavrinex
