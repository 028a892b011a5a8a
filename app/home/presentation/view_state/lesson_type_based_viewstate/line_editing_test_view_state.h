#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// The line editing test shows the common lesson record but never its success text (its policy's
// showsSubTaskSuccessText); the box and its lines are the controller's.
using LineEditingTestViewState = LessonViewState<NoLessonExtra>;

}  // namespace tavrinex
