#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// Word editing practice shows the common lesson record only; the box is the controller's text box.
using WordEditingPracticeViewState = LessonViewState<NoLessonExtra>;

}  // namespace tavrinex
