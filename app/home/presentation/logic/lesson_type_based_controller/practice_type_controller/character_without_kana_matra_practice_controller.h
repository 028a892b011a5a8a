#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/reinforced_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_without_kana_matra_practice_view_state.h"

#include <optional>

namespace tavrinex {

// Character practice without position hints, whose expected input is drawn in the special-key
// font when its key has a glyph there.
class CharacterWithoutKanaMatraPracticeController final
    : public ReinforcedPracticeController<CharacterWithoutKanaMatraPracticeExtra> {
public:
    CharacterWithoutKanaMatraPracticeController(LessonServices& services, ScreenContext& screen,
                                                LessonSettings settings = courseLessonSettings(),
                                                ReinforcementSettings reinforcement = courseReinforcementSettings());

    static LessonTypePolicy policy();

protected:
    // addFontImageToScreen: the new sub-task's input in its font.
    void displayStep() override;

private:
    std::optional<QString> courseLanguage_;
};

}  // namespace tavrinex
