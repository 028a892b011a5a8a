#pragma once

#include "home/presentation/logic/lesson_list/lesson_list_body.h"
#include "platform/keyboard.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace tavrinex {

class DownloadingDialog;

// The lesson list's body while the course loads or after it failed: the status texts, which
// take the focus, the downloading dialog with its progress, a spinner, "Try Again". With nothing
// to say it shows the screen's title, so the focus has a name.
class LessonListStatusView final : public QWidget {
public:
    static inline const QString screenTitle = QStringLiteral("Lesson List");

    LessonListStatusView(const LessonListBody& body, std::optional<double> progress, Navigator& navigator,
                         Keyboard& keyboard, std::function<void()> tryAgain, QWidget* parent = nullptr);

    QWidget* focusTarget() const { return focusTarget_; }
    void setProgress(double progress);

private:
    QWidget* focusTarget_ = nullptr;
    QPointer<DownloadingDialog> dialog_;
};

}  // namespace tavrinex
