#pragma once

#include "platform/keyboard.h"
#include "platform/navigator.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace tavrinex {

inline const QString tooManyAttemptsMessage =
    QStringLiteral("Too many attempts made for this task, Please take help of someone");

// The dialog that sends a learner who failed a task too often to someone for help. Its content
// pops it with the result true when "Ok" is pressed or Escape is released while it has the
// focus; neither Escape pressed down nor a click outside closes it. Until the shared downloading
// dialog builds the content, a stand-in panel with the message and "Ok" does; an empty builder
// restores it.
class TooManyAttemptsDialog {
public:
    using Builder = std::function<std::unique_ptr<QWidget>(Navigator&, Keyboard&)>;

    static Route route(Navigator& navigator, Keyboard& keyboard);
    static void setBuilder(Builder builder);
};

}  // namespace tavrinex
