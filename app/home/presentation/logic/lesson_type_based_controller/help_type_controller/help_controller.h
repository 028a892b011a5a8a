#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_controller.h"
#include "platform/lifetime_guard.h"

namespace tavrinex {

// The help lesson: every key, the shortcut keys too, is an answer to the sub-task's expected
// key, and a key pressed twice in a row counts as two presses; only Shift+F2 (skip) is carried
// out. A right answer sounds the key at once and shows the right picture 3 s after the
// judgement; wrong answers are never counted towards a helper's dialog. The last help
// sub-lesson is recorded as not completed before the lesson after the help lesson's place.
class HelpController final : public LessonController<> {
public:
    static constexpr std::chrono::seconds rightDialogDelay{2};

    HelpController(LessonServices& services, ScreenContext& screen, LessonSettings settings = courseLessonSettings());

    static LessonTypePolicy policy();

protected:
    Judgement judge(const QString& pressedKeyCode) override;
    void rightStep(const QString& pressedKeyCode, std::function<void()> next) override;
    bool doublePress(const QString& keyCode) override;
    bool ownCommand(const QString& keyCode) override;
    void onDispose() override;

private:
    // Presses the answer being judged stands for: 2 for a recognised double press.
    int pressCount_ = 1;
    TimerHandle rightDialog_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
