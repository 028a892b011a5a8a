/*
 * Carries out the lesson dialogs over the navigator. The alert and the too-many-attempts dialog
 * are pushed as routes, and their results feed the completions. The right/wrong picture is placed
 * over the navigator's top widget, with the scheduler timing it.
 */
#include "core/util/dialogs/navigator_lesson_dialogs.h"

#include "core/util/dialogs/downloading_dialog.h"
#include "core/util/dialogs/right_wrong_image_dialog.h"
#include "core/util/dialogs/show_alert_dialog.h"

namespace tavrinex {
namespace {

Navigator::ResultCallback ignoringResult(std::function<void()> onClosed)
{
    // The alert's result value is dropped, so onClosed runs whatever the route returns.
    return [onClosed = std::move(onClosed)](const QVariant&) { onClosed(); };
}

}  // namespace

NavigatorLessonDialogs::NavigatorLessonDialogs(Navigator& navigator, Scheduler& scheduler, Keyboard& keyboard)
    : navigator_(navigator), scheduler_(scheduler), keyboard_(keyboard)
{
}

void NavigatorLessonDialogs::showRightWrong(const QString& imagePath, std::shared_ptr<AudioPlayer> feedbackPlayer,
                                            std::optional<bool> isRightAnswer, std::function<void()> onClosed)
{
    // The picture is not pushed, so the navigator's stack stays as it was, and onClosed comes from
    // the picture itself.
    ShowRightWrongDialog::show(navigator_.topWidget(), scheduler_, imagePath, std::move(feedbackPlayer), isRightAnswer,
                               std::move(onClosed));
}

void NavigatorLessonDialogs::showAlert(const QString& message, bool isSuccess, std::function<void()> onClosed)
{
    navigator_.pushForResult(ShowAlertDialog::okayRoute(navigator_, message, isSuccess),
                             ignoringResult(std::move(onClosed)));
}

void NavigatorLessonDialogs::openTooManyAttempts(std::function<void(bool closedByLearner)> onResult)
{
    navigator_.pushForResult(DownloadingDialog::route({.tooManyAttempts = true}, navigator_, keyboard_),
                             [onResult = std::move(onResult)](const QVariant& result) {
                                 // toBool turns the route's result into closedByLearner; an empty
                                 // QVariant gives false.
                                 onResult(result.toBool());
                             });
}

}  // namespace tavrinex
