#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_skeleton.h"
#include "platform/keyboard.h"
#include "platform/lifetime_guard.h"
#include "platform/listener_list.h"

#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;

namespace tavrinex {

// What every lesson screen shows around its content: the lesson title in the app bar (no back
// button), and a body chosen by the record: nothing before loading, a progress indicator while
// loading, "Something went wrong" after a failed load, else the type's content. The lesson
// speaks for itself, so the frame is hidden from the screen reader and ignores the pointer; the
// title takes the keyboard focus. The key handler is added once, when the frame is built, and
// handed to the controller to remove and add again.
class LessonScreenFrame final : public QWidget {
public:
    using Content = std::function<QWidget*()>;

    LessonScreenFrame(Keyboard& keyboard, Scheduler& scheduler, LessonSkeleton& controller, QWidget* parent = nullptr);
    ~LessonScreenFrame() override;

    // Starts the controller after the next frame (so the type's screen has
    // subscribed to its view state by then).
    void begin();
    // The body for the record; content builds the type's content when the record shows it.
    void render(const LessonRecord& record, const Content& content);

    void startKeyboardListener();
    void stopKeyboardListener();
    bool keyboardHandlerAdded() const { return keyboardHandlerAdded_; }

private:
    void setBody(QWidget* body);

    Keyboard& keyboard_;
    Scheduler& scheduler_;
    LessonSkeleton& controller_;
    QLabel* title_ = nullptr;
    QScrollArea* body_ = nullptr;
    Subscription keyHandler_;
    bool keyboardHandlerAdded_ = false;
    TimerHandle init_;
    LifetimeGuard guard_;
};

}  // namespace tavrinex
