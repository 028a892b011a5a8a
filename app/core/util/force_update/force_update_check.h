#pragma once

#include "core/util/force_update/force_update_source.h"
#include "core/util/force_update/force_update_state.h"
#include "platform/lifetime_guard.h"
#include "platform/navigator.h"
#include "platform/observable.h"
#include "platform/package_info.h"
#include "platform/scheduler.h"
#include "platform/url_opener.h"

namespace tavrinex {

// Asks the server which version is required and, when this one is older and the update is
// forced, shows the "Update Required" dialog five seconds later. The dialog cannot be closed by
// the learner; the next check closes it and decides again.
class ForceUpdateCheck {
public:
    struct Services {
        Scheduler& scheduler;
        Navigator& navigator;
        ForceUpdateSource& source;
        PackageInfo& packageInfo;
        UrlOpener& urlOpener;
    };

    explicit ForceUpdateCheck(Services services) : services_(services) {}
    ~ForceUpdateCheck();

    ForceUpdateCheck(const ForceUpdateCheck&) = delete;
    ForceUpdateCheck& operator=(const ForceUpdateCheck&) = delete;

    // Never raises; a check already running refuses a second one.
    void isForceUpdateNeeded();
    // Stores the application's own version in appVersion.
    void getAppVersion();

    // What appVersion reads before the version is asked.
    static inline const QString versionNotRead = QStringLiteral("Loading...");

    Observable<ForceUpdateState> forceUpdateState;
    bool updateDialogShown = false;
    QString appVersion = versionNotRead;

private:
    void decide(const Outcome<ForceUpdateInfo>& answer);
    void showUpdateDialog();
    void launchUpdatePage();

    Services services_;
    TimerHandle dialogTimer_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
