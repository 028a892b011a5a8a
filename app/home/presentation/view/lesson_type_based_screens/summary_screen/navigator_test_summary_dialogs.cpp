/*
 * Implements the test summary's dialogs on the navigator. The certificate offer is a confirmation
 * dialog whose result reaches the caller as a string. The locked-lesson notice is pushed as its
 * own route.
 */
#include "home/presentation/view/lesson_type_based_screens/summary_screen/navigator_test_summary_dialogs.h"

#include "home/presentation/view/components/confirmation_dialog.h"
#include "home/presentation/view/lesson_type_based_screens/summary_screen/lesson_locked_notice.h"

namespace tavrinex {

void NavigatorTestSummaryDialogs::offerCertificate(std::function<void(const QString& result)> onResult)
{
    // The dialog's QVariant result is converted with toString before onResult sees it.
    ConfirmationDialog::show(navigator_, certificateOffer, true,
                             [onResult = std::move(onResult)](const QVariant& result) { onResult(result.toString()); });
}

void NavigatorTestSummaryDialogs::showLessonLocked(std::function<void()> onOkay)
{
    navigator_.push(LessonLockedNotice::route(navigator_, std::move(onOkay)));
}

}  // namespace tavrinex
