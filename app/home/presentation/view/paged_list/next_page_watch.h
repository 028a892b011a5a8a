#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QProgressBar;
class QScrollArea;
class QWidget;

namespace tavrinex {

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
    bool endRowFocused() const;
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
