#pragma once

#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"

#include <optional>

namespace tavrinex {

// What a task walk-through screen shows: nothing before the load, a spinner while it runs,
// "Something went wrong" when it failed, else the instructions (the task's only with its first
// sub-task) and "next".
struct TaskWalkThroughViewState {
    bool started = false;
    bool loading = false;
    bool loadedOk = false;
    std::optional<TaskTableData> task;
    std::optional<SubTaskTableData> subTask;
};

}  // namespace tavrinex
