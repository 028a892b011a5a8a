#pragma once

#include "platform/navigator.h"

#include <QWidget>

#include <functional>

namespace tavrinex {

// Tells the learner that the previous test must be completed first. Its message takes the
// focus; only its "OKAY" closes it.
class LessonLockedNotice final : public QWidget {
public:
    static inline const QString message = QStringLiteral("Please complete the previous test to continue.");

    explicit LessonLockedNotice(std::function<void()> onOkay);

    // The notice as a dialog that neither Escape nor a click closes; "OKAY" pops it, then runs onOkay.
    static Route route(Navigator& navigator, std::function<void()> onOkay);
};

}  // namespace tavrinex
