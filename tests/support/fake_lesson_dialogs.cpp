/*
 * Keeps every lesson dialog asked for in open order and tracks which are still open; the top
 * dialog is the newest open one. The right/wrong picture gets a real RightWrongDialogController
 * built at once, which calls finish when it ends, while alerts and the too-many-attempts dialog
 * wait for closeTopDialog. finish marks the dialog closed before running onClosed, so the callback
 * runs only once.
 */
#include "support/fake_lesson_dialogs.h"

#include <gtest/gtest.h>

namespace tavrinex::testing {

void FakeLessonDialogs::showRightWrong(const QString& imagePath, std::shared_ptr<AudioPlayer> feedbackPlayer,
                                       std::optional<bool> isRightAnswer, std::function<void()> onClosed)
{
    Dialog& dialog = open({.kind = LessonDialogKind::rightWrong, .imagePath = imagePath, .isRightAnswer = isRightAnswer},
                          [onClosed = std::move(onClosed)](bool) { onClosed(); });
    // The controller ends its dialog with closedByLearner true, and the callback given to
    // showRightWrong ignores that flag.
    dialog.controller = std::make_unique<RightWrongDialogController>(scheduler_, std::move(feedbackPlayer), isRightAnswer,
                                                                     [this, &dialog] { finish(dialog, true); });
    dialog.controller->build();
}

void FakeLessonDialogs::showAlert(const QString& message, bool isSuccess, std::function<void()> onClosed)
{
    open({.kind = LessonDialogKind::alert, .message = message, .isSuccess = isSuccess},
         [onClosed = std::move(onClosed)](bool) { onClosed(); });
}

void FakeLessonDialogs::openTooManyAttempts(std::function<void(bool closedByLearner)> onResult)
{
    open({.kind = LessonDialogKind::tooManyAttempts}, std::move(onResult));
}

std::vector<LessonDialogRequest> FakeLessonDialogs::requests() const
{
    std::vector<LessonDialogRequest> requests;
    for (const auto& dialog : dialogs_)
        requests.push_back(dialog->request);
    return requests;
}

std::optional<LessonDialogRequest> FakeLessonDialogs::topDialog() const
{
    if (const Dialog* dialog = top())
        return dialog->request;
    return std::nullopt;
}

void FakeLessonDialogs::closeTopDialog(bool closedByLearner)
{
    Dialog* dialog = top();
    if (!dialog) {
        ADD_FAILURE() << "no lesson dialog is open";
        return;
    }
    // A picture is closed through its controller, which then calls finish, so closedByLearner is
    // not used for it.
    if (dialog->controller)
        dialog->controller->close();
    else
        finish(*dialog, closedByLearner);
}

FakeLessonDialogs::Dialog& FakeLessonDialogs::open(LessonDialogRequest request, std::function<void(bool)> onClosed)
{
    dialogs_.push_back(std::make_unique<Dialog>(Dialog{std::move(request), std::move(onClosed), nullptr}));
    return *dialogs_.back();
}

void FakeLessonDialogs::finish(Dialog& dialog, bool closedByLearner)
{
    // An already closed dialog is left alone, so a second close, such as the controller ending
    // after the test closed it, does not run onClosed again.
    if (!dialog.request.isOpen)
        return;
    dialog.request.isOpen = false;
    dialog.onClosed(closedByLearner);
}

FakeLessonDialogs::Dialog* FakeLessonDialogs::top() const
{
    for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) {
        if ((*it)->request.isOpen)
            return it->get();
    }
    return nullptr;
}

}  // namespace tavrinex::testing
