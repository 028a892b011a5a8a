#pragma once

#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"

#include <vector>

namespace tavrinex {

// What follows a sub-task answered right.
enum class WalkCase {
    nextSubTask,  // another sub-task of the same task
    nextTask,     // the first sub-task of the next task
    lastSubTask,  // the end of the sub-lesson
};

// The position of a sub-lesson's walk through its tasks and their sub-tasks. Reading a position
// that is not there gives nothing, never a crash.
class TaskWalk {
public:
    // A task is walked with its sub-tasks, given in the same order as the tasks.
    struct Task {
        TaskTableData row;
        std::vector<SubTaskTableData> subTasks;
    };

    TaskWalk() = default;
    // Throws AppError when there is no task or a task has no sub-task: the sub-lesson cannot run.
    explicit TaskWalk(std::vector<Task> tasks);

    // Null when the walk holds no such position.
    const TaskTableData* task() const;
    const SubTaskTableData* subTask() const;
    // The current task's first sub-task, where a run of it starts.
    const SubTaskTableData* firstSubTask() const;
    // The task's instruction is shown and spoken with its first sub-task only.
    bool isFirstSubTask() const { return subTaskIndex_ == 0; }

    WalkCase nextCase() const;
    // Moves to the next sub-task or task; at the last sub-task it stays.
    void advance();
    // Back to the first sub-task of the current task, which is run again.
    void restartTask() { subTaskIndex_ = 0; }

    int taskIndex() const { return taskIndex_; }
    int subTaskIndex() const { return subTaskIndex_; }

private:
    const Task* currentTask() const;

    std::vector<Task> tasks_;
    int taskIndex_ = 0;
    int subTaskIndex_ = 0;
};

}  // namespace tavrinex
