#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/key_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// Key acquaintance: the lesson's lines on the left, the last accepted key large on the right,
// and the F10 help under them while it shows.
class KeyAcquaintanceScreen final : public LessonScreen<KeyAcquaintanceController> {
public:
    explicit KeyAcquaintanceScreen(ScreenContext& context);
};

}  // namespace tavrinex
