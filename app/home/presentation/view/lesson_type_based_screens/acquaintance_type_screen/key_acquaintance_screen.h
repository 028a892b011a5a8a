#pragma once

#include "core/util/routing/screen_context.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"
#include "platform/listener_list.h"

#include <QWidget>

namespace tavrinex {

class LessonScreenFrame;

// Key acquaintance: the lesson's lines on the left, the last accepted key large on the right,
// and the F10 help under them while it shows.
class KeyAcquaintanceScreen final : public QWidget {
public:
    explicit KeyAcquaintanceScreen(ScreenContext& context);
    ~KeyAcquaintanceScreen() override;

    KeyAcquaintanceController& controller() { return controller_; }

private:
    void render();

    LessonScreenServices services_;
    KeyAcquaintanceController controller_;
    LessonScreenFrame* frame_ = nullptr;
    Subscription state_;
};

}  // namespace tavrinex
