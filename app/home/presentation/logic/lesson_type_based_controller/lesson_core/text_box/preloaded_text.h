#pragma once

#include "core/database/tables/task_table.h"

namespace tavrinex {

// The text a task puts into the box before the first key, exactly as stored (a type that trims
// does so itself). The tables write "null", in lower case, where a task brings none; the box
// then starts empty rather than showing the word.
inline QString preloadedText(const TaskTableData& task)
{
    return task.preloadedText == QLatin1StringView("null") ? QString() : task.preloadedText;
}

// The task brings no starting text.
inline bool noPreloadedText(const TaskTableData& task) { return preloadedText(task).isEmpty(); }

}  // namespace tavrinex
