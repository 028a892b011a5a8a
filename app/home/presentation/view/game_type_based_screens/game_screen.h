#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/game_controller/game_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"

#include <QWidget>

#include <memory>

class QLabel;
class QStackedWidget;

namespace tavrinex {

class FallingGameView;
class GameAnswerBox;
class StartButtonForGames;
class WaveBand;

// The page of every game kind (CharacterInputGame, CharacterFallingGame, WordInputGame and
// WordPuzzleGame by its object name): the game's title, then a progress indicator while it
// loads, the instructions with START, and the game view with the step's text (falling in the
// falling game) and the answer box; the right or wrong picture for a second over it. The engine
// speaks everything, so the page's texts are hidden from the screen reader; the focus moves
// between the instruction region (named after the game's number and name), START and the
// answer box (named after the game). The page ignores the pointer.
class GameScreen final : public QWidget {
public:
    GameScreen(ScreenContext& context, GameSetup game);
    ~GameScreen() override;

    static QString screenName(GameType type);

    GameController& controller() { return *controller_; }
    QWidget* instructionRegion() const { return instructionRegion_; }
    StartButtonForGames* startButton() const { return startButton_; }
    GameAnswerBox* answerBox() const { return answerBox_; }
    QLabel* instructionText() const { return instructionText_; }
    QLabel* message() const { return message_; }
    QLabel* stepText() const { return stepText_; }
    FallingGameView* fallingView() const { return fallingView_; }
    // The picture up now; hidden while none is.
    QLabel* picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildInstructionsView();
    QWidget* buildGameView();
    void renderBody();
    void renderInstruction(int index);
    void renderStep(int index);
    void renderPicture(const QString& picture);
    void moveFocus(GameFocus focus);
    void placePicture();
    void tick();

    LessonScreenServices screenServices_;
    Scheduler& scheduler_;
    std::unique_ptr<GameController> controller_;
    QLabel* title_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* loading_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* instructionsView_ = nullptr;
    QWidget* instructionRegion_ = nullptr;
    QLabel* instructionText_ = nullptr;
    StartButtonForGames* startButton_ = nullptr;
    QWidget* gameView_ = nullptr;
    QLabel* stepText_ = nullptr;
    FallingGameView* fallingView_ = nullptr;
    WaveBand* waves_ = nullptr;
    GameAnswerBox* answerBox_ = nullptr;
    QLabel* picture_ = nullptr;
    std::vector<Subscription> subscriptions_;
    TimerHandle init_;
    TimerHandle tick_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
