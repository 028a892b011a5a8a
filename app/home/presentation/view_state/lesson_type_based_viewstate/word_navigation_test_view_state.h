#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// The word navigation test shows the common lesson record; the box is the controller's text box.
using WordNavigationTestViewState = LessonViewState<NoLessonExtra>;

}  // namespace tavrinex
