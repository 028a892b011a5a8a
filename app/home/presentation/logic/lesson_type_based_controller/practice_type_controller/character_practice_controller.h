#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_position_guidance.h"
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/reinforced_practice_controller.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_practice_view_state.h"

namespace tavrinex {

// Drills single characters and keys: each press is judged by key identity; the configured wrong
// attempt on a sub-task earns the key's position, and reinforced tasks run again.
class CharacterPracticeController final : public ReinforcedPracticeController<CharacterPracticeExtra> {
public:
    CharacterPracticeController(LessonServices& services, ScreenContext& screen,
                                LessonSettings settings = courseLessonSettings(),
                                ReinforcementSettings reinforcement = courseReinforcementSettings(),
                                CharacterPositionSettings position = courseCharacterPositionSettings());
    ~CharacterPracticeController() override { disposeAudioObject(); }

    static LessonTypePolicy policy();

protected:
    void afterWrongDialog() override;
    void onDispose() override;

private:
    CharacterPositionGuidance guidance_;
};

}  // namespace tavrinex
