#pragma once

#include "home/presentation/view_state/lesson_type_based_viewstate/lesson_view_state.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tavrinex {

struct LessonTextOptions {
    // Before them all.
    std::optional<QString> openingLine;
    // The sub-task's success text at this size, else at the theme's.
    std::optional<int> subTaskSuccessPoints;
    // The sub-task's success text stands above the type's lines as well; or nowhere.
    bool subTaskSuccessAlsoAbove = false;
    bool subTaskSuccessShown = true;
};

// The lines every lesson shows, top to bottom: the task's and the sub-task's instructions, the
// type's own lines (typeLines, when given, may add to the layout), a fixed space, and the
// success texts while they are due.
QWidget* lessonTextLines(const LessonRecord& record, const std::function<void(QVBoxLayout&)>& typeLines = {},
                         const LessonTextOptions& options = {});

}  // namespace tavrinex
