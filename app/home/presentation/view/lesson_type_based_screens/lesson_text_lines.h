#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace tavrinex {

// The lines every lesson shows, top to bottom: the task's and the sub-task's instructions, the
// type's own lines (typeLines, when given, may add to the layout), a fixed space, and the
// success texts while they are due.
QWidget* lessonTextLines(const LessonRecord& record, const std::function<void(QVBoxLayout&)>& typeLines = {});

}  // namespace tavrinex
