#pragma once

#include "core/util/dialogs/lesson_dialogs.h"
#include "platform/keyboard.h"
#include "platform/navigator.h"
#include "platform/scheduler.h"

namespace tavrinex {

// The lesson dialogs as routes on the application's navigator, but for the right/wrong picture,
// which lies over the navigator's top screen without taking the focus. The services must
// outlive the dialogs opened through them.
class NavigatorLessonDialogs final : public LessonDialogs {
public:
    NavigatorLessonDialogs(Navigator& navigator, Scheduler& scheduler, Keyboard& keyboard);

    void showRightWrong(const QString& imagePath, std::shared_ptr<AudioPlayer> feedbackPlayer,
                        std::optional<bool> isRightAnswer, std::function<void()> onClosed) override;
    void showAlert(const QString& message, bool isSuccess, std::function<void()> onClosed) override;

protected:
    void openTooManyAttempts(std::function<void(bool closedByLearner)> onResult) override;

private:
    Navigator& navigator_;
    Scheduler& scheduler_;
    Keyboard& keyboard_;
};

}  // namespace tavrinex
