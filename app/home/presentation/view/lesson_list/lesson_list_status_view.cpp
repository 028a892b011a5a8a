/*
 * Lays out one column for the lesson list while there are no rows to show. From the top it holds:
 * a title (and a busy spinner) unless the body is a plain status, the body's bold texts, the
 * downloading dialog, and a Try Again button. Stretches above and below centre them vertically.
 * focusTarget_ is the first of these built that can take the focus. setProgress passes progress to
 * the dialog only while the dialog still exists, since QPointer turns null once it is deleted.
 */
#include "home/presentation/view/lesson_list/lesson_list_status_view.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/downloading_dialog.h"

#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

AnnouncementField* statusText(const QString& text, int pixelSize, QWidget* parent)
{
    // The field's font is made bold after it is built.
    auto* field = new AnnouncementField(text, pixelSize, 2, parent);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    return field;
}

}  // namespace

LessonListStatusView::LessonListStatusView(const LessonListBody& body, std::optional<double> progress,
                                           Navigator& navigator, Keyboard& keyboard, std::function<void()> tryAgain,
                                           QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    // Any kind other than status begins with the screen title, and the title takes the focus.
    if (body.kind != LessonListBody::Kind::status) {
        auto* title = new AnnouncementField(screenTitle, 0, 1, this);
        column->addWidget(title);
        focusTarget_ = title;
        if (body.kind == LessonListBody::Kind::spinner) {
            auto* spinner = new QProgressBar(this);
            // A range of 0 to 0 makes the progress bar an endless busy indicator rather than a
            // percentage.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setMaximumWidth(200);
            column->addWidget(spinner, 0, Qt::AlignHCenter);
        }
    }
    for (const QString& text : body.texts) {
        auto* field = statusText(text, 20, this);
        column->addWidget(field);
        // With no title, the first status text becomes the focus target.
        if (!focusTarget_)
            focusTarget_ = field;
    }
    if (body.dialogMessage) {
        auto* dialog = new DownloadingDialog(
            DownloadingDialogFields{.message = body.dialogMessage,
                                    .progressValue = body.progress == LoadProgress::none ? std::nullopt : progress},
            navigator, keyboard);
        dialog->setMaximumWidth(480);
        column->addWidget(dialog, 0, Qt::AlignHCenter);
        dialog_ = dialog;
        if (!focusTarget_)
            focusTarget_ = dialog->focusProxy() ? dialog->focusProxy() : dialog;
    }
    if (body.tryAgain) {
        auto* button = new QPushButton(QStringLiteral("Try Again"), this);
        // The callback is moved into the click handler, so the constructor's copy is used up here.
        connect(button, &QPushButton::clicked, this, [tryAgain = std::move(tryAgain)] { tryAgain(); });
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
    column->addStretch();
}

void LessonListStatusView::setProgress(double progress)
{
    if (dialog_)
        dialog_->setProgressValue(progress);
}

}  // namespace tavrinex
