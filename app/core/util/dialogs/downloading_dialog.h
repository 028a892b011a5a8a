#pragma once

#include "core/util/dialogs/dialog_frame.h"
#include "platform/keyboard.h"
#include "platform/navigator.h"

#include <QVariantList>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace tavrinex {

inline const QString tooManyAttemptsMessage =
    QStringLiteral("Too many attempts made for this task, Please take help of someone");

struct DownloadingDialogFields {
    // The progress form's heading, which takes the focus; none: the bar alone.
    std::optional<QString> message;
    // Handed over by the lessons and never shown.
    QVariantList items;
    // 0 to 1; none: the bar runs without a value and no percentage is shown.
    std::optional<double> progressValue;
    // The too-many-attempts form instead of the progress form.
    bool tooManyAttempts = false;
};

// Two forms in one panel. The progress form shows a heading and a bar; a known fraction adds
// the percentage under it, which the screen reader does not see, because the owner speaks the
// progress itself. The too-many-attempts form sends a learner who failed a task too often to
// someone for help: "Ok", or Escape released while the panel has the focus, clears
// evaluationInProgress and pops the panel with the result true; Escape pressed down does not.
class DownloadingDialog final : public QWidget {
public:
    // The navigator and keyboard close the too-many-attempts form and must outlive the panel.
    DownloadingDialog(DownloadingDialogFields fields, Navigator& navigator, Keyboard& keyboard);

    // The panel as a dialog over the screen that neither Escape nor a click outside closes.
    static Route route(DownloadingDialogFields fields, Navigator& navigator, Keyboard& keyboard);
    static DialogLook look(bool tooManyAttempts);

    // The percentage shown for a fraction: 0.125 gives "13%".
    static QString percentageText(double progressValue);

    // Moves a progress form that shows a fraction on to another one, in place, so the focus
    // stays where it is.
    void setProgressValue(double progressValue);

private:
    void buildProgressForm();
    void buildTooManyAttemptsForm();
    void closeWithTrue();
    bool hasFocusWithin() const;

    DownloadingDialogFields fields_;
    QProgressBar* bar_ = nullptr;
    QLabel* percentage_ = nullptr;
    Navigator& navigator_;
    Keyboard& keyboard_;
    Subscription escapeListener_;
};

}  // namespace tavrinex
