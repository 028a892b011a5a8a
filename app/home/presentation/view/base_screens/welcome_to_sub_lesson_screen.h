#pragma once

#include "core/util/routing/screen_context.h"
#include "home/data/repo/home_repository.h"
#include "home/presentation/logic/welcome_screen/welcome_to_sublesson_screen_controller.h"

#include <QWidget>

#include <memory>

class QLabel;
class QProgressBar;

namespace tavrinex {

class ColorChangingButton;

// The start of every sub-lesson: the lesson's title and how much of it is done in the bar, the
// instruction below, and START at the bottom unless the sub-lesson starts by itself. The screen
// says everything itself, so all but the title it opens on and START is hidden from the screen
// reader; START is its one element the focus moves to. It ignores the pointer.
class WelcomeToSubLEssonScreen final : public QWidget {
public:
    WelcomeToSubLEssonScreen(ScreenContext& context, bool isLessonStart, RandomSource& random);
    ~WelcomeToSubLEssonScreen() override;

    WelcomeToSublessonScreenController& controller() { return *controller_; }
    // None when the sub-lesson starts by itself.
    ColorChangingButton* startButton() const { return startButton_; }
    QProgressBar* progressBar() const { return progressBar_; }
    QLabel* instruction() const { return instruction_; }

private:
    HomeRepository repository_;
    std::unique_ptr<WelcomeToSublessonScreenController> controller_;
    QProgressBar* progressBar_ = nullptr;
    QLabel* instruction_ = nullptr;
    ColorChangingButton* startButton_ = nullptr;
    Subscription percentage_;
    Subscription promptShown_;
    Subscription instructionText_;
};

}  // namespace tavrinex
