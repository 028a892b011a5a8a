#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// Character acquaintance: the lesson's lines on the left with the expected key's name, a large
// picture of the key on the right.
class CharacterAcquaintanceScreen final : public LessonScreen<CharacterAcquaintanceController> {
public:
    explicit CharacterAcquaintanceScreen(ScreenContext& context);
};

}  // namespace tavrinex
