#pragma once

#include "home/presentation/logic/lesson_type_based_controller/game_type_controller/task_walk_through_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace tavrinex {

// A task walk-through (CharacterFalling, CharacterInput, WordInput or WordPuzzle by its object
// name): a bar with a back arrow and the title, then the task and sub-task instructions and
// "next", which takes the focus.
class TaskWalkThroughScreen final : public QWidget {
public:
    TaskWalkThroughScreen(ScreenContext& context, TaskWalkThroughKind kind);
    ~TaskWalkThroughScreen() override;

    TaskWalkThroughController& controller() { return controller_; }
    QLabel* taskText() const { return task_; }
    QLabel* subTaskText() const { return subTask_; }
    QPushButton* nextButton() const { return next_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render(const TaskWalkThroughViewState& state);

    LessonScreenServices services_;
    TaskWalkThroughController controller_;
    QToolButton* back_ = nullptr;
    QWidget* spinner_ = nullptr;
    QLabel* failed_ = nullptr;
    QLabel* task_ = nullptr;
    QLabel* subTask_ = nullptr;
    QPushButton* next_ = nullptr;
    Subscription viewListener_;
};

// The placeholder on the "GameSummary" route.
std::unique_ptr<QWidget> gameSummaryPlaceholder();

}  // namespace tavrinex
