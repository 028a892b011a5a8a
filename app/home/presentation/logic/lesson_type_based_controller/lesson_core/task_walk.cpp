/*
 * Keeps the walk's position as two indices into validated tasks; nextCase decides what follows
 * from those indices and advance applies exactly that decision, so the two agree.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/task_walk.h"

#include "platform/app_error.h"

#include <algorithm>

namespace tavrinex {

TaskWalk::TaskWalk(std::vector<Task> tasks) : tasks_(std::move(tasks))
{
    // Both checks mean that any position advance reaches from the start lands on a real sub-task.
    if (tasks_.empty())
        throw AppError(QStringLiteral("The sub-lesson has no tasks"));
    if (std::any_of(tasks_.begin(), tasks_.end(), [](const Task& task) { return task.subTasks.empty(); }))
        throw AppError(QStringLiteral("A task has no sub-tasks"));
}

const TaskWalk::Task* TaskWalk::currentTask() const
{
    // The bounds check makes a default-constructed, empty walk give null instead of indexing an
    // empty vector.
    return taskIndex_ >= 0 && std::size_t(taskIndex_) < tasks_.size() ? &tasks_[std::size_t(taskIndex_)] : nullptr;
}

const TaskTableData* TaskWalk::task() const
{
    const auto* current = currentTask();
    return current ? &current->row : nullptr;
}

const SubTaskTableData* TaskWalk::subTask() const
{
    const auto* current = currentTask();
    if (!current || subTaskIndex_ < 0 || std::size_t(subTaskIndex_) >= current->subTasks.size())
        return nullptr;
    return &current->subTasks[std::size_t(subTaskIndex_)];
}

const SubTaskTableData* TaskWalk::firstSubTask() const
{
    const auto* current = currentTask();
    return current && !current->subTasks.empty() ? &current->subTasks.front() : nullptr;
}

WalkCase TaskWalk::nextCase() const
{
    const auto* current = currentTask();
    // The current task's sub-tasks come first, then the next task; e.g. tasks with 2 and 1
    // sub-tasks go (0,0) nextSubTask, (0,1) nextTask, (1,0) lastSubTask, where advance then stays.
    if (current && std::size_t(subTaskIndex_) + 1 < current->subTasks.size())
        return WalkCase::nextSubTask;
    if (std::size_t(taskIndex_) + 1 < tasks_.size())
        return WalkCase::nextTask;
    return WalkCase::lastSubTask;
}

void TaskWalk::advance()
{
    switch (nextCase()) {
    case WalkCase::nextSubTask:
        ++subTaskIndex_;
        break;
    case WalkCase::nextTask:
        ++taskIndex_;
        subTaskIndex_ = 0;
        break;
    case WalkCase::lastSubTask:
        break;
    }
}

}  // namespace tavrinex
