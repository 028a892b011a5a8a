/*
 * Builds one of two forms, chosen once in the constructor from tooManyAttempts. The progress form
 * stacks an optional bold heading, which takes the focus and titles the dialog, over a bar; the
 * bar is busy without a value, or otherwise runs 0 to 100 with a large percentage label that
 * setProgressValue updates. The too-many-attempts form shows the message with an Ok button and
 * listens for Escape. Both the button and Escape end in closeWithTrue.
 */
#include "core/util/dialogs/downloading_dialog.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/enter_presses_buttons.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "platform/screen_reader_hiding.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tavrinex {
namespace {

AnnouncementField* boldField(const QString& text, int lines, QWidget* parent)
{
    // The text is 20 pixels high, and the field grows to at most `lines` lines.
    auto* field = new AnnouncementField(text, 20, lines, parent);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    return field;
}

}  // namespace

DownloadingDialog::DownloadingDialog(DownloadingDialogFields fields, Navigator& navigator, Keyboard& keyboard)
    : fields_(std::move(fields)), navigator_(navigator), keyboard_(keyboard)
{
    if (fields_.tooManyAttempts)
        buildTooManyAttemptsForm();
    else
        buildProgressForm();
}

void DownloadingDialog::buildProgressForm()
{
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    if (fields_.message) {
        auto* heading = boldField(*fields_.message, 2, this);
        column->addWidget(heading);
        setFocusProxy(heading);
        setWindowTitle(*fields_.message);
    }
    auto* bar = new QProgressBar(this);
    bar->setTextVisible(false);
    column->addWidget(bar);
    if (!fields_.progressValue) {
        // A 0..0 range shows a busy bar; bar_ stays null, so setProgressValue does nothing.
        bar->setRange(0, 0);
        return;
    }
    bar->setRange(0, 100);
    auto* shown = new QLabel(this);
    QFont large = shown->font();
    large.setPixelSize(30);
    large.setBold(true);
    shown->setFont(large);
    shown->setAlignment(Qt::AlignCenter);
    column->addWidget(shown);
    hideFromScreenReader(*bar);
    hideFromScreenReader(*shown);
    // Only this branch sets bar_ and percentage_, so they are either both null or both set.
    bar_ = bar;
    percentage_ = shown;
    setProgressValue(*fields_.progressValue);
}

void DownloadingDialog::setProgressValue(double progressValue)
{
    if (!bar_)
        return;
    fields_.progressValue = progressValue;
    // The bar uses the same rounding as the label, so 0.125 sets 13.
    bar_->setValue(static_cast<int>(std::lround(progressValue * 100.0)));
    percentage_->setText(percentageText(progressValue));
}

void DownloadingDialog::buildTooManyAttemptsForm()
{
    setWindowTitle(tooManyAttemptsMessage);
    auto* message = boldField(tooManyAttemptsMessage, 2, this);
    setFocusProxy(message);
    auto* ok = new ActionButton(QStringLiteral("Ok"), [this] { closeWithTrue(); }, this);
    // Enter on the focused message presses Ok.
    letEnterOnMessagePress(*message, *ok);
    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    column->addWidget(message);
    column->addWidget(ok, 0, Qt::AlignCenter);
    // The handler reacts only to a key release whose logical key, written as a number, equals
    // named_keys::escape, and only while the focus is inside this panel.
    escapeListener_ = keyboard_.addHandler([this](const KeyEvent& event) {
        if (event.type == KeyEvent::Type::Up && QString::number(event.logicalKey) == named_keys::escape &&
            hasFocusWithin())
            closeWithTrue();
    });
}

void DownloadingDialog::closeWithTrue()
{
    // Cleared before the caller hears the result, which may start the next evaluation.
    Constants::evaluationInProgress = false;
    navigator_.pop(true);
}

// The keyboard reaches every screen; only the panel holding the focus answers it, and a popped
// panel no longer holds it.
bool DownloadingDialog::hasFocusWithin() const
{
    const QWidget* focused = QApplication::focusWidget();
    return isVisible() && focused && (focused == this || isAncestorOf(focused));
}

Route DownloadingDialog::route(DownloadingDialogFields fields, Navigator& navigator, Keyboard& keyboard)
{
    const DialogLook look = DownloadingDialog::look(fields.tooManyAttempts);
    return dialogRoute(
        [fields = std::move(fields), &navigator, &keyboard] {
            return std::make_unique<DownloadingDialog>(fields, navigator, keyboard);
        },
        look, navigator);
}

DialogLook DownloadingDialog::look(bool tooManyAttempts)
{
    // Neither form is dismissible; the too-many-attempts form takes 0.6 of the window width
    // against 0.3.
    return DialogLook{.widthFraction = tooManyAttempts ? 0.6 : 0.3, .heightFraction = 0.3, .dismissible = false};
}

QString DownloadingDialog::percentageText(double progressValue)
{
    // Halves round away from zero: 0.125 shows 13.
    return QString::number(std::lround(progressValue * 100.0)) + QLatin1Char('%');
}

}  // namespace tavrinex
