#pragma once

#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/navigation_test_flow.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/character_navigation_test_view_state.h"

namespace tavrinex {

// The character navigation test: Left and Right say the syllable at the cursor (a beep at the
// end and on a second Left at the start), Control+Left and Control+Right the text to the next
// blank; Enter is right only with the cursor exactly at the expected position.
class CharacterNavigationTestController final : public NavigationTestFlow {
public:
    CharacterNavigationTestController(LessonServices& services, ScreenContext& screen,
                                      LessonSettings settings = courseLessonSettings());
};

}  // namespace tavrinex
