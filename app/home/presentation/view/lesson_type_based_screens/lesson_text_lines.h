#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tavrinex {

// The lines every lesson shows, top to bottom: the task's and the sub-task's instructions, the
// type's own lines (typeLines, when given, may add to the layout), a fixed space, and the
// success texts while they are due. An opening line, when given, comes before them all.
QWidget* lessonTextLines(const LessonRecord& record, const std::function<void(QVBoxLayout&)>& typeLines = {},
                         const std::optional<QString>& openingLine = std::nullopt);

}  // namespace tavrinex
