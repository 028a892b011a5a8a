/*
 * Builds the notice that a lesson is locked, and the dialog route that shows it. The constructor
 * places the message in an announcement field that takes the focus, with an OKAY button below, and
 * makes Enter on the message press that button. route wraps a factory for the notice in a dialog
 * that can't be dismissed. That dialog's OKAY pops it off the navigator first and only then runs
 * the caller's callback.
 */
#include "home/presentation/view/lesson_type_based_screens/summary_screen/lesson_locked_notice.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/enter_presses_buttons.h"

#include <QVBoxLayout>

namespace tavrinex {
namespace {

constexpr int messagePixelSize = 16;  // 12 points

}  // namespace

LessonLockedNotice::LessonLockedNotice(std::function<void()> onOkay)
{
    setWindowTitle(message);
    QPalette blackText = palette();
    // Child widgets inherit this palette, so the black placeholder role reaches the message field
    // too.
    blackText.setColor(QPalette::PlaceholderText, Qt::black);
    setPalette(blackText);

    auto* column = new QVBoxLayout(this);
    column->setAlignment(Qt::AlignCenter);
    auto* messageField = new AnnouncementField(message, messagePixelSize, 3, this);
    column->addWidget(messageField);
    setFocusProxy(messageField);
    auto* okay = new ActionButton(QStringLiteral("OKAY"), std::move(onOkay), this);
    okay->setFlat(true);
    okay->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(text); border-radius: 4px; padding: 6px 16px; }"));
    column->addWidget(okay, 0, Qt::AlignCenter);
    letEnterOnMessagePress(*messageField, *okay);
}

Route LessonLockedNotice::route(Navigator& navigator, std::function<void()> onOkay)
{
    const DialogLook look{.widthFraction = 0.4, .heightFraction = 0.3, .dismissible = false};
    return dialogRoute(
        [&navigator, onOkay = std::move(onOkay)] {
            return std::make_unique<LessonLockedNotice>([&navigator, onOkay] {
                // The notice is gone before onOkay runs, so anything onOkay pushes lands above the
                // screen under the notice; an empty onOkay is skipped.
                navigator.pop();
                if (onOkay)
                    onOkay();
            });
        },
        look, navigator);
}

}  // namespace tavrinex
