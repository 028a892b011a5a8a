#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_editing_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/word_navigation_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/practice_type_screen/practice_lesson_screen.h"

namespace tavrinex {

// The text-only acquaintance lessons: their instructions and success texts, nothing else.

class CharacterEditingAcquaintanceScreen final : public PracticeLessonScreen<CharacterEditingAcquaintanceController> {
public:
    explicit CharacterEditingAcquaintanceScreen(ScreenContext& context);
};

class CharacterNavigationAcquaintanceScreen final
    : public PracticeLessonScreen<CharacterNavigationAcquaintanceController> {
public:
    explicit CharacterNavigationAcquaintanceScreen(ScreenContext& context);
};

class NavigationAcquaintanceScreen final : public PracticeLessonScreen<NavigationAcquaintanceController> {
public:
    explicit NavigationAcquaintanceScreen(ScreenContext& context);
};

class WordNavigationAcquaintanceScreen final : public PracticeLessonScreen<WordNavigationAcquaintanceController> {
public:
    explicit WordNavigationAcquaintanceScreen(ScreenContext& context);
};

}  // namespace tavrinex
