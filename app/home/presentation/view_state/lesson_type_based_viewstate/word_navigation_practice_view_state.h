#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// Word navigation practice shows the common lesson record; the text in the box is the
// controller's textTask, kept for the whole sub-lesson.
using WordNavigationPracticeViewState = LessonViewState<NoLessonExtra>;

}  // namespace tavrinex
