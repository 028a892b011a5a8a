/*
 * Forwards the force-update calls to the check the application installed. While none is set, calls
 * do nothing and the state reads as at start.
 */
#include "core/util/common_functions/common_function_util.h"

namespace tavrinex {

void CommonFunctionUtil::setForceUpdateCheck(std::unique_ptr<ForceUpdateCheck> check)
{
    // Replacing the check destroys the previous one.
    forceUpdateCheck_ = std::move(check);
}

void CommonFunctionUtil::isForceUpdateNeeded()
{
    if (forceUpdateCheck_)
        forceUpdateCheck_->isForceUpdateNeeded();
}

void CommonFunctionUtil::getAppVersion()
{
    if (forceUpdateCheck_)
        forceUpdateCheck_->getAppVersion();
}

Observable<ForceUpdateState>& CommonFunctionUtil::forceUpdateState()
{
    // The reference points into the installed check, so it must not be kept across
    // setForceUpdateCheck.
    return forceUpdateCheck_ ? forceUpdateCheck_->forceUpdateState : noCheckState_;
}

bool CommonFunctionUtil::updateDialogShown() const
{
    return forceUpdateCheck_ && forceUpdateCheck_->updateDialogShown;
}

QString CommonFunctionUtil::appVersion() const
{
    return forceUpdateCheck_ ? forceUpdateCheck_->appVersion : ForceUpdateCheck::versionNotRead;
}

}  // namespace tavrinex
