#pragma once

#include "core/util/routing/game_summary_arguments.h"
#include "home/presentation/logic/game_controller/game_summary_screen_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"

#include <QWidget>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tavrinex {

// The page that ends every game: a spinner until the score is graded, then the stars, the grade
// ("Test Score : <grade>") and the encouragement. The program speaks the result itself, so only
// the grade is in the screen reader's tree, and it takes the focus. No title bar, no way back,
// the pointer ignored: keys alone work it.
class GameSummaryScreen final : public QWidget {
public:
    GameSummaryScreen(ScreenContext& context, const GameSummaryArguments& arguments);
    ~GameSummaryScreen() override;

    GameSummaryScreenController& controller() { return controller_; }
    QLabel* scoreText() const { return score_; }
    QLabel* encouragementText() const { return encouragement_; }

private:
    QWidget* buildResult();
    void render(GameSummaryLoad load);

    LessonScreenServices services_;
    GameSummaryScreenController controller_;
    QStackedWidget* body_ = nullptr;
    QWidget* loading_ = nullptr;
    QWidget* failed_ = nullptr;
    QWidget* result_ = nullptr;
    QVBoxLayout* starsColumn_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* encouragement_ = nullptr;
    bool audioStarted_ = false;
    Subscription loadListener_;
};

}  // namespace tavrinex
