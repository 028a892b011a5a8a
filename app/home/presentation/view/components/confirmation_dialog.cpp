/*
 * Lays out a confirmation dialog: the message field, which takes the dialog's focus, a gap scaled
 * to the window below it, and two centred buttons that pop the navigator with "Yes" or "No". show
 * pushes the route for a result and hands the popped value to onResult. route wraps a factory that
 * builds a new dialog from the captured message.
 */
#include "home/presentation/view/components/confirmation_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/action_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tavrinex {

ConfirmationDialog::ConfirmationDialog(const QString& message, bool isDownload, Navigator& navigator)
{
    setWindowTitle(message);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* messageField = new AnnouncementField(message, 18, 3, this);
    column->addWidget(messageField);
    setFocusProxy(messageField);
    // The gap is 4% of the height of the window under the dialog; for example, a 620-pixel window
    // gives qRound(24.8) = 25 pixels. With nothing below, there is no gap.
    if (const QWidget* below = navigator.topWidget())
        column->addSpacing(qRound(0.04 * below->window()->height()));

    auto* row = new QHBoxLayout;
    const auto answer = [&navigator](const char* result) {
        return [&navigator, result] { navigator.pop(QString::fromLatin1(result)); };
    };
    row->addStretch();
    // Download still answers "Yes" and Cancel answers "No", so callers check the same two strings
    // in both forms.
    row->addWidget(new ActionButton(isDownload ? QStringLiteral("Download") : QStringLiteral("Yes"), answer("Yes"), this));
    row->addStretch();
    row->addWidget(new ActionButton(isDownload ? QStringLiteral("Cancel") : QStringLiteral("No"), answer("No"), this));
    row->addStretch();
    column->addLayout(row);
}

void ConfirmationDialog::show(Navigator& navigator, const QString& message, bool isDownload,
                              Navigator::ResultCallback onResult)
{
    navigator.pushForResult(route(navigator, message, isDownload), std::move(onResult));
}

Route ConfirmationDialog::route(Navigator& navigator, const QString& message, bool isDownload)
{
    // A download prompt is half as wide again as a plain question; both are about a third of the
    // height.
    const DialogLook look{.widthFraction = isDownload ? 0.6 : 0.4, .heightFraction = 0.34};
    return dialogRoute([&navigator, message,
                        isDownload] { return std::make_unique<ConfirmationDialog>(message, isDownload, navigator); },
                       look, navigator);
}

}  // namespace tavrinex
