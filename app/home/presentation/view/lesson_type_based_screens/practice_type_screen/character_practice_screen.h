#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// Character practice: a reinforcement run's opening message, the instructions and the expected
// input in large type, in one column.
class CharacterPracticeScreen final : public LessonScreen<CharacterPracticeController> {
public:
    explicit CharacterPracticeScreen(ScreenContext& context);
};

}  // namespace tavrinex
