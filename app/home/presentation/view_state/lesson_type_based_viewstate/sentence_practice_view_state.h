#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

namespace tavrinex {

// Sentence practice shows the common lesson record only; the box is the controller's text box.
using SentencePracticeViewState = LessonViewState<NoLessonExtra>;

}  // namespace tavrinex
