#pragma once

#include "core/util/dialogs/dialog_frame.h"

#include <QWidget>

#include <functional>

namespace tavrinex {

inline const QString noInternetConnectionTitle = QStringLiteral("No Internet Connection");

// Tells the learner the network cannot be reached. Only its buttons close it: each pops it
// first and then runs its action, so an action that shows the dialog again (a retry that fails
// again) opens a fresh one.
class InternetConnectivityDialog final : public QWidget {
public:
    InternetConnectivityDialog(std::function<void()> onRetry, std::function<void()> onClose, Navigator& navigator);

    // Shows the dialog over the navigator's top route and returns at once; the caller learns
    // the answer only through the action that runs.
    static void show(Navigator& navigator, std::function<void()> onRetry, std::function<void()> onClose);
    static Route route(Navigator& navigator, std::function<void()> onRetry, std::function<void()> onClose);
    static DialogLook look();

private:
    void closeThenRun(const std::function<void()>& action);

    std::function<void()> onRetry_;
    std::function<void()> onClose_;
    Navigator& navigator_;
};

}  // namespace tavrinex
