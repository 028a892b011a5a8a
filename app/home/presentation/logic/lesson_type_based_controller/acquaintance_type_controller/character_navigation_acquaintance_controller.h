#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/text_acquaintance_controller.h"

namespace tavrinex {

// Acquaints the learner with the keys that move character by character: every right key is
// named, arrows included, in English in the bilingual courses. Moving on leaves speech and the
// idle timer alone, and after a spoken sub-lesson success the next screen does not wait for the
// save.
class CharacterNavigationAcquaintanceController final : public TextAcquaintanceController {
public:
    CharacterNavigationAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                              LessonSettings settings = courseLessonSettings());

    static LessonTypePolicy policy();
};

}  // namespace tavrinex
