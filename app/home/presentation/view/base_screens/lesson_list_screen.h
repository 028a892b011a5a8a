#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_list/lesson_list_body.h"
#include "home/presentation/logic/lesson_list/lesson_list_controller.h"
#include "platform/lifetime_guard.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace tavrinex {

class DialogCourseLanguageChooser;
class LessonListHeader;
class LessonListStatusView;
class LessonRowsView;

// The signed-in learner's home screen: the bar with the search and the names, and below it the
// course's lessons, or how far the course has loaded. It ignores the pointer. The lessons and the
// sponsors are hidden from the screen reader, since the list says the lesson names itself; the
// status texts take the focus so the screen reader reads them.
class LessonListScreen final : public QWidget {
public:
    // navigatedFromSplash changes nothing.
    LessonListScreen(ScreenContext& context, LessonListRoutes routes, bool navigatedFromSplash = false);
    ~LessonListScreen() override;

    LessonListController& controller() { return *controller_; }
    LessonListHeader& header() { return *header_; }
    // The lessons' body, while the course is loaded.
    LessonRowsView* rowsView() const;

protected:
    // Keys the rows and the bar leave: the menu's hidden commands.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showLoadState(const FetchDataFromServerState& state);
    void replaceBody(const LessonListBody& body, bool lessonsReady);
    void showLessons();
    void showLessonsIn(LessonRowsView& rows);
    void focusCurrentLessonOnceBuilt();
    void moveFocus(LessonListFocus target);
    void showProgress(LoadProgress source, double progress);
    std::optional<double> progressOf(LoadProgress source) const;
    // Gives the focus to target when it is where the focus was lost; keeps it for the return.
    void settleFocus(QWidget* target, const std::function<bool(QWidget*)>& lostWith);
    bool isTopScreen() const;

    ScreenContext& context_;
    // Where the platform gives no downloader of its own.
    std::unique_ptr<FileDownloader> ownDownloader_;
    std::unique_ptr<FilePicker> ownFilePicker_;
    std::unique_ptr<DialogCourseLanguageChooser> chooser_;
    std::unique_ptr<LessonListController> controller_;
    LessonListHeader* header_;
    QVBoxLayout* column_;
    QPointer<QWidget> body_;
    QPointer<LessonListStatusView> statusView_;
    QPointer<LessonRowsView> rowsView_;
    LessonListBody shownBody_;
    bool wasTopScreen_ = false;
    std::vector<Subscription> subscriptions_;
    TimerHandle refreshStep_;
    TimerHandle rowFocusStep_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
