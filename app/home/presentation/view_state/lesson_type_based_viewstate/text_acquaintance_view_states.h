#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// The text-only acquaintance types show the common fields and nothing of their own.
using CharacterEditingAcquaintanceViewState = LessonViewState<>;
using CharacterNavigationAcquaintanceViewState = LessonViewState<>;
using NavigationAcquaintanceViewState = LessonViewState<>;
using WordNavigationAcquaintanceViewState = LessonViewState<>;

}  // namespace tavrinex
