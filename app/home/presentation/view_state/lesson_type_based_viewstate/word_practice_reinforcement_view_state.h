#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"
#include "home/presentation/view_state/lesson_type_based_viewstate/reinforcement_message_extra.h"

namespace tavrinex {

using WordPracticeReinforcementViewState = LessonViewState<ReinforcementMessageExtra>;

}  // namespace tavrinex
