#pragma once

#include "core/util/enums/enumerations.h"
#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/game_and_test_list/game_and_test_type_lesson_list_controller.h"
#include "platform/listener_list.h"

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace tavrinex {

class AnnouncementField;
class GameAndTestLessonRows;

// The games-only or tests-only list over a lesson: its title (the focused element on opening),
// the More Options button while the lessons are shown, and a body hidden from the screen reader
// that ignores the pointer: a progress bar, "Something went wrong", "Lesson List is null" or the
// rows, whose first takes the focus after the next frame.
class GameAndTestTypeLessonListScreen final : public QWidget {
public:
    GameAndTestTypeLessonListScreen(ScreenContext& context, LessonListCategory category);
    ~GameAndTestTypeLessonListScreen() override;

    static QString titleOf(LessonListCategory category);

    GameAndTestTypeLessonListController& controller() { return controller_; }
    GameAndTestLessonRows* rows() const { return rows_; }
    QToolButton* moreOptionsButton() const { return moreOptions_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void openMoreOptions();

    ScreenContext& context_;
    HomeRepository repository_;
    GameAndTestTypeLessonListController controller_;
    AnnouncementField* title_ = nullptr;
    QToolButton* moreOptions_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    QWidget* body_ = nullptr;
    GameAndTestLessonRows* rows_ = nullptr;
    Subscription state_;
    TimerHandle firstRowFocus_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
