/*
 * Builds the lesson list's dialog routes: each is a message with a row of buttons from
 * messageWithButtons, wrapped by dialogRoute at 40% by 30% of the screen. The route builders
 * capture the navigator by reference, so it must outlive the routes they return.
 */
#include "home/presentation/view/lesson_list/lesson_list_dialogs.h"

#include "core/util/dialogs/action_button.h"
#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/dialogs/enter_presses_buttons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace tavrinex {
namespace {

struct DialogButton {
    QString label;
    std::function<void()> onPressed;
};

// The message is the window title and the focus target; the buttons sit in one row, spaced by
// stretches.
std::unique_ptr<QWidget> messageWithButtons(const QString& message, const std::vector<DialogButton>& buttons)
{
    auto content = std::make_unique<QWidget>();
    content->setWindowTitle(message);
    auto* column = new QVBoxLayout(content.get());
    column->setAlignment(Qt::AlignCenter);
    auto* messageField = new AnnouncementField(message, 12, 3, content.get());
    column->addWidget(messageField);
    content->setFocusProxy(messageField);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const DialogButton& button : buttons) {
        auto* pressed = new ActionButton(button.label, button.onPressed, content.get());
        row->addWidget(pressed);
        row->addStretch();
        // Only a single-button dialog ties Enter on the message to its button; with two, Enter
        // there is tied to neither.
        if (buttons.size() == 1)
            letEnterOnMessagePress(*messageField, *pressed);
    }
    column->addLayout(row);
    return content;
}

// A message and "OKAY", which closes it (Escape too).
Route noticeDialogRoute(Navigator& navigator, const QString& message)
{
    return dialogRoute(
        [&navigator, message] {
            // OKAY pops the dialog without a result.
            return messageWithButtons(message, {{QStringLiteral("OKAY"), [&navigator] { navigator.pop(); }}});
        },
        DialogLook{.widthFraction = 0.4, .heightFraction = 0.3}, navigator);
}

}  // namespace

Route lockedLessonDialogRoute(Navigator& navigator, std::function<void()> onOkay)
{
    // Not Now pops the dialog; OKAY runs onOkay and does not pop by itself.
    return dialogRoute(
        [&navigator, onOkay] {
            return messageWithButtons(QStringLiteral("Please complete the previous test to continue."),
                                      {{QStringLiteral("Not Now"), [&navigator] { navigator.pop(); }},
                                       {QStringLiteral("OKAY"), onOkay}});
        },
        DialogLook{.widthFraction = 0.4, .heightFraction = 0.3}, navigator);
}

Route noLessonsDialogRoute(Navigator& navigator)
{
    // Not dismissible, so OKAY, which pops with true, is the only way out.
    return dialogRoute(
        [&navigator] {
            return messageWithButtons(QStringLiteral("No lessons available."),
                                      {{QStringLiteral("OKAY"), [&navigator] { navigator.pop(true); }}});
        },
        DialogLook{.widthFraction = 0.4, .heightFraction = 0.3, .dismissible = false}, navigator);
}

Route courseNotDownloadedDialogRoute(Navigator& navigator)
{
    // Both notices share the OKAY-only dialog.
    return noticeDialogRoute(
        navigator, QStringLiteral("The chosen course could not be downloaded. Your previous course is still here."));
}

Route storedCourseKeptDialogRoute(Navigator& navigator)
{
    return noticeDialogRoute(navigator, QStringLiteral("The course could not be refreshed just now. Your stored "
                                                       "lessons are all here, and nothing is lost."));
}

}  // namespace tavrinex
