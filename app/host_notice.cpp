/*
 * Fills the root view with a page that shows a blocking message when the application cannot run. A
 * StackNavigator on that page holds one alert dialog, which cannot be dismissed, and its Okay
 * button. The message is also logged and, given a speech factory, spoken. page_ is declared before
 * navigator_, so the page exists before the navigator is built on it.
 */
#include "host_notice.h"

#include "core/util/dialogs/show_alert_dialog.h"
#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/enter_presses_buttons.h"
#include "platform/diagnostic_log.h"
#include "platform/text_to_speech.h"

#include <QDir>
#include <QLayout>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

// A page filling the root; the root keeps the layout of an application that ran before.
std::unique_ptr<QWidget> pageFilling(QWidget& rootView)
{
    // The root is the parent so the page sits inside it, and the unique_ptr deletes it together
    // with the notice.
    auto page = std::make_unique<QWidget>(&rootView);
    QLayout* layout = rootView.layout();
    // A root without a layout gets a vertical one with no margins, so the page fills it; an
    // existing layout is reused rather than replaced.
    if (!layout) {
        layout = new QVBoxLayout(&rootView);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(page.get());
    page->show();
    return page;
}

}  // namespace

QString storageFailureMessage(const QString& folder)
{
    // %1 receives the folder with the platform's own separators, for example backslashes on
    // Windows.
    return QStringLiteral("Tavrinex cannot save its data in %1, so please free some disk space or ask someone "
                          "for help, and then start Tavrinex again.")
        .arg(QDir::toNativeSeparators(folder));
}

QString alreadyRunningMessage()
{
    return QStringLiteral("Tavrinex is already running, so please go on in its open window.");
}

HostNotice::HostNotice(QWidget& rootView, TextToSpeechFactory* speech, const QString& message,
                       std::function<void()> close)
    : page_(pageFilling(rootView)), navigator_(*page_)
{
    logDeveloper(message);
    letEnterPressButtons();  // the application that installs it did not start

    // Half the window each way, and not dismissible, so Okay is the only way out.
    DialogLook look = ShowAlertDialog::look(false);
    look.widthFraction = 0.5;
    look.heightFraction = 0.5;
    look.dismissible = false;
    // The button factory owns close, and each button it makes runs it.
    ControlFactory okay = [close = std::move(close)] { return std::make_unique<ActionButton>(QStringLiteral("Okay"), close); };
    navigator_.push(dialogRoute(
        [message, okay] {
            return std::make_unique<ShowAlertDialog>(QString(), message, std::vector<ControlFactory>{okay}, false);
        },
        look, navigator_));

    // speech_ keeps the speech object alive for as long as the notice exists.
    if (speech) {
        speech_ = speech->createSpeech();
        speech_->speak(message);
    }
}

HostNotice::~HostNotice() = default;

}  // namespace tavrinex
