#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/text_acquaintance_controller.h"

namespace tavrinex {

// Acquaints the learner with the editing keys: a right key is named in the course's own voice,
// Left and Right arrow silently.
class CharacterEditingAcquaintanceController final : public TextAcquaintanceController {
public:
    CharacterEditingAcquaintanceController(LessonServices& services, ScreenContext& screen,
                                           LessonSettings settings = courseLessonSettings());

    static LessonTypePolicy policy();

protected:
    bool soundsKey(const QString& keyCode) const override;
};

}  // namespace tavrinex
