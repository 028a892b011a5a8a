#pragma once

#include "home/presentation/view/support_requests/screen_focus.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tavrinex {

class Navigator;

// The page of a server list's screen: the bar with the back control and the title the screen
// opens on, and below it the body each render of the list's state fills anew. The rows stand in
// a scroll area ending, while more pages wait, in a loading row that asks for the next page when
// it comes into view or takes the focus.
class PagedListPage final : public QObject {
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
    bool endRowFocused() const;
    void askForNextPageIfEndRowShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        QWidget& title;
        QVBoxLayout& body;
    };
    static Frame buildFrame(QWidget& screen, const QString& title, Navigator& navigator);
    PagedListPage(QWidget& screen, Navigator& navigator, std::function<void()> nextPageWanted, Frame frame);

    QWidget& screen_;
    std::function<void()> nextPageWanted_;
    QVBoxLayout& body_;
    ScreenFocus focus_;
    QPointer<QWidget> endRow_;
};

}  // namespace tavrinex
