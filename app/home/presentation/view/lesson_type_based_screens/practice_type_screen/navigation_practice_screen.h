#pragma once

#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/navigation_practice_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// Navigation practice: the instructions, then three menu boxes one above the other with the
// highlighted one framed in green (none while the introduction runs), then the success texts.
class NavigationPracticeScreen final : public LessonScreen<NavigationPracticeController> {
public:
    explicit NavigationPracticeScreen(ScreenContext& context);
};

}  // namespace tavrinex
