/*
 * Declares four screens, one for each text-only acquaintance controller. Each is a LessonScreen
 * over its controller and adds only a constructor.
 */
#pragma once

#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_editing_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/word_navigation_acquaintance_controller.h"
#include "home/presentation/view/lesson_type_based_screens/lesson_screen.h"

namespace tavrinex {

// The text-only acquaintance lessons: their instructions and success texts, nothing else.

class CharacterEditingAcquaintanceScreen final : public LessonScreen<CharacterEditingAcquaintanceController> {
public:
    // Built from the route's context; the base creates the controller and the frame, and the frame
    // starts the lesson after the next frame.
    explicit CharacterEditingAcquaintanceScreen(ScreenContext& context);
};

class CharacterNavigationAcquaintanceScreen final
    : public LessonScreen<CharacterNavigationAcquaintanceController> {
public:
    // Same construction, over the character navigation controller.
    explicit CharacterNavigationAcquaintanceScreen(ScreenContext& context);
};

class NavigationAcquaintanceScreen final : public LessonScreen<NavigationAcquaintanceController> {
public:
    // Same construction, over the navigation controller.
    explicit NavigationAcquaintanceScreen(ScreenContext& context);
};

class WordNavigationAcquaintanceScreen final : public LessonScreen<WordNavigationAcquaintanceController> {
public:
    // Same construction, over the word navigation controller.
    explicit WordNavigationAcquaintanceScreen(ScreenContext& context);
};

}  // namespace tavrinex
