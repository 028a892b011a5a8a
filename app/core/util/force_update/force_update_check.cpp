/*
 * Checks the server's required version and, when an update is forced and the installed version is
 * older, shows an "Update Required" dialog five seconds later whose button opens the site's home
 * page. isForceUpdateNeeded starts the fetch, and decide handles the answer and schedules
 * showUpdateDialog. forceUpdateState.isLoading stays true during the fetch, and updateDialogShown
 * lets the next check close a dialog left open.
 */
#include "core/util/force_update/force_update_check.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/text/string_util.h"
#include "core/util/settings/site_settings.h"
#include "platform/diagnostic_log.h"

#include <QPushButton>

namespace tavrinex {
namespace {

constexpr std::chrono::seconds updateDialogDelay{5};

QString errorText(const std::exception& error) { return QString::fromUtf8(error.what()); }

}  // namespace

// The fetch answer and the delayed dialog both arrive through callbacks wrapped by guard_; the
// guard is released and the pending timer cancelled as the object goes.
ForceUpdateCheck::~ForceUpdateCheck()
{
    guard_.release();
    dialogTimer_.cancel();
}

void ForceUpdateCheck::isForceUpdateNeeded()
{
    // A check already in flight makes this call do nothing, so answers never overlap.
    if (forceUpdateState.value().isLoading)
        return;
    if (updateDialogShown) {
        services_.navigator.pop();
        updateDialogShown = false;
    }
    // A dialog still waiting from an earlier check would stack a second one over this check's.
    dialogTimer_.cancel();
    forceUpdateState.set({.isLoading = true});
    try {
        services_.source.fetchForceUpdateInfo(
            guard_.wrap([this](const Outcome<ForceUpdateInfo>& answer) { decide(answer); }));
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Version check failed: ") + errorText(error));
        forceUpdateState.set({.isLoading = false});
    }
}

void ForceUpdateCheck::getAppVersion() { appVersion = services_.packageInfo.version(); }

void ForceUpdateCheck::decide(const Outcome<ForceUpdateInfo>& answer)
{
    try {
        const ForceUpdateInfo& model = answer.value();
        getAppVersion();
        const auto installed = StringUtil::getExtendedVersionNumber(appVersion);
        const auto required = StringUtil::getExtendedVersionNumber(model.version);
        // An equal or newer installed version, or forceUpdate false, schedules nothing.
        if (model.forceUpdate && installed < required) {
            forceUpdateState.set({.isLoading = false});
            dialogTimer_ =
                services_.scheduler.runAfter(updateDialogDelay, guard_.wrap([this] { showUpdateDialog(); }));
        }
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Version check failed: ") + errorText(error));
    }
    // Runs after success and after caught errors alike, so loading ends on every path that reaches
    // here.
    forceUpdateState.set({.isLoading = false});
}

void ForceUpdateCheck::showUpdateDialog()
{
    ControlFactory updateNow = [alive = guard_.wrap([this] { launchUpdatePage(); })] {
        auto button = std::make_unique<ActionButton>(QStringLiteral("Update Now"), [alive]() mutable { alive(); });
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid black; padding: 6px 16px; }"));
        return button;
    };
    ShowSimpleDialog::showAlertDialog(services_.navigator, QStringLiteral("Update Required"), {updateNow}, false);
    updateDialogShown = true;
}

void ForceUpdateCheck::launchUpdatePage()
{
    // Runs from a button click, so a failure to read the site settings or to open the page is
    // logged, not thrown.
    try {
        services_.urlOpener.openUrl(SiteSettings::load().homePage());
    } catch (const std::exception& error) {
        logDeveloper(QStringLiteral("Error in launching url ") + errorText(error));
    }
}

}  // namespace tavrinex
