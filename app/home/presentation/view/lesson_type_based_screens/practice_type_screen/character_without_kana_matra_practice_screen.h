#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_without_kana_matra_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// Character without kana/matra practice: as character practice, the expected input in its font
// and only while the controller names one.
class CharacterWithoutKanaMatraPracticeScreen final
    : public LessonScreen<CharacterWithoutKanaMatraPracticeController> {
public:
    explicit CharacterWithoutKanaMatraPracticeScreen(ScreenContext& context);
};

}  // namespace tavrinex
