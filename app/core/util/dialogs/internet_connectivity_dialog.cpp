/*
 * Builds the no-internet dialog as a navigator route: a bold red title, an advice line, and Retry
 * and Close buttons centred in one column. show pushes the route that route returns, and that
 * route's factory builds a fresh dialog holding both actions and the navigator. Each button goes
 * through closeThenRun, which pops the dialog before it runs its action, so the action may push
 * another dialog. look sizes the surface to the window and marks it not dismissible.
 */
#include "core/util/dialogs/internet_connectivity_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrinex {

InternetConnectivityDialog::InternetConnectivityDialog(std::function<void()> onRetry, std::function<void()> onClose,
                                                       Navigator& navigator)
    : onRetry_(std::move(onRetry)), onClose_(std::move(onClose)), navigator_(navigator)
{
    setWindowTitle(noInternetConnectionTitle);
    auto* title = new AnnouncementField(noInternetConnectionTitle, 22, 1, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette red = title->palette();
    // Red is set on the PlaceholderText role, the same role refusalLine colours for its own red
    // line.
    red.setColor(QPalette::PlaceholderText, Qt::red);
    title->setPalette(red);
    // Focus given to the dialog lands on the title, so the title is what the screen reader
    // announces first.
    setFocusProxy(title);
    auto* advice =
        new AnnouncementField(QStringLiteral("Please check your internet connection and try again."), 16, 3, this);
    title->setAccessibleDescription(advice->announcement());  // heard right after the title

    auto* retry = new ActionButton(QStringLiteral("Retry"), [this] { closeThenRun(onRetry_); }, this);
    auto* close = new ActionButton(QStringLiteral("Close"), [this] { closeThenRun(onClose_); }, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(retry);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addWidget(advice);
    column->addLayout(buttons);
}

void InternetConnectivityDialog::closeThenRun(const std::function<void()>& action)
{
    // The popped dialog is deleted later; the action is copied so nothing of it is needed.
    const std::function<void()> run = action;
    // Popping before the action runs means a retry that shows this dialog again pushes the new one
    // over the screen beneath, not over this one.
    navigator_.pop();
    if (run)
        run();
}

void InternetConnectivityDialog::show(Navigator& navigator, std::function<void()> onRetry, std::function<void()> onClose)
{
    navigator.push(route(navigator, std::move(onRetry), std::move(onClose)));
}

Route InternetConnectivityDialog::route(Navigator& navigator, std::function<void()> onRetry, std::function<void()> onClose)
{
    return dialogRoute(
        [&navigator, onRetry = std::move(onRetry), onClose = std::move(onClose)] {
            return std::make_unique<InternetConnectivityDialog>(onRetry, onClose, navigator);
        },
        look(), navigator);
}

DialogLook InternetConnectivityDialog::look()
{
    DialogLook look{.cornerRadius = 12, .dismissible = false};
    look.fitSurface = [](QWidget& surface, QSize window) {
        // The surface is never wider than 35% of the window.
        surface.setMaximumWidth(qRound(window.width() * 0.35));
        const int minimumHeight = 200;
        // For an 800-pixel window: 0.3 × 800 = 240, max(240, 200) = 240, min(240, 640) = 240. For
        // a 200-pixel window: 60 rises to 200 but the 80% cap gives 160.
        const int tallest = std::min(std::max(qRound(window.height() * 0.3), minimumHeight), qRound(window.height() * 0.8));
        // Taking the smaller value keeps the minimum from passing the maximum: with 160 as
        // tallest, the minimum is 160, not 200.
        surface.setMinimumHeight(std::min(minimumHeight, tallest));
        surface.setMaximumHeight(tallest);
    };
    return look;
}

}  // namespace tavrinex
