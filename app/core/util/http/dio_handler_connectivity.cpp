#include "core/util/http/dio_handler.h"

#include "core/util/dialogs/internet_connectivity_dialog.h"
#include "core/util/routing/navigation_service.h"
#include "platform/scheduler.h"

namespace tavrinex {

void DioHandler::showInternetConnectivityDialog(std::function<void()> onClose, std::function<void()> onRetry)
{
    const Navigator* navigator = NavigationService::navigator();
    if (!navigator || navigator->depth() == 0)
        return;
    scheduler_->runAfterNextFrame([onClose = std::move(onClose), onRetry = std::move(onRetry)] {
        // The navigator may have gone with the application while the frame was drawn.
        if (Navigator* current = NavigationService::navigator())
            InternetConnectivityDialog::show(*current, onRetry, onClose);
    });
}

}  // namespace tavrinex
