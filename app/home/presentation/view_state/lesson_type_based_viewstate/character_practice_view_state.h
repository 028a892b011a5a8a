#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/reinforcement_message_extra.h"

namespace tavrinex {

// Character practice's own fields: the opening message of a reinforcement run.
using CharacterPracticeExtra = ReinforcementMessageExtra;

using CharacterPracticeViewState = LessonViewState<CharacterPracticeExtra>;

}  // namespace tavrinex
