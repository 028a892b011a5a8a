#pragma once

#include "core/util/dialogs/lesson_dialogs.h"
#include "core/util/dialogs/right_wrong_dialog_controller.h"
#include "platform/scheduler.h"

#include <memory>
#include <vector>

namespace tavrinex::testing {

enum class LessonDialogKind { rightWrong, alert, tooManyAttempts };

// One dialog a controller asked for.
struct LessonDialogRequest {
    LessonDialogKind kind;
    QString imagePath;
    std::optional<bool> isRightAnswer;
    QString message;
    bool isSuccess = false;
    bool isOpen = true;
};

// Lesson dialogs without widgets. The right/wrong picture runs its real controller on the
// scheduler, so it closes itself on its player's completion or after five seconds; a test
// closes any open dialog as its user would.
class FakeLessonDialogs final : public LessonDialogs {
public:
    explicit FakeLessonDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}

    void showRightWrong(const QString& imagePath, std::shared_ptr<AudioPlayer> feedbackPlayer,
                        std::optional<bool> isRightAnswer, std::function<void()> onClosed) override;
    void showAlert(const QString& message, bool isSuccess, std::function<void()> onClosed) override;

    // Every dialog asked for, in order, open or closed.
    std::vector<LessonDialogRequest> requests() const;
    // The dialog opened last of those still open; nothing when none is.
    std::optional<LessonDialogRequest> topDialog() const;
    // Closes the top dialog: the picture as its timer would, an alert by "Okay", the
    // too-many-attempts dialog with `closedByLearner` ("Ok" or Escape give true).
    void closeTopDialog(bool closedByLearner = true);

protected:
    void openTooManyAttempts(std::function<void(bool closedByLearner)> onResult) override;

private:
    struct Dialog {
        LessonDialogRequest request;
        std::function<void(bool)> onClosed;
        std::unique_ptr<RightWrongDialogController> controller;
    };

    Dialog& open(LessonDialogRequest request, std::function<void(bool)> onClosed);
    void finish(Dialog& dialog, bool closedByLearner);
    Dialog* top() const;

    Scheduler& scheduler_;
    // Each dialog keeps its place, so a controller closing its own dialog finds it.
    std::vector<std::unique_ptr<Dialog>> dialogs_;
};

}  // namespace tavrinex::testing
