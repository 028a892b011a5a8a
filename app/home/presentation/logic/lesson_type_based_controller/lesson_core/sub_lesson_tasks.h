#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/task_walk.h"

#include <QString>

namespace tavrinex {

class HomeRepositoryBase;

// What a task without sub-tasks does to the load.
enum class TaskWithoutSubTasks {
    failsTheLoad,
    // Only the first task must have sub-tasks; a later one is left out with a log line.
    skippedAfterTheFirst,
};

// Reads a sub-lesson's tasks and each task's sub-tasks through the use cases, in stored order.
// Throws AppError when the sub-lesson has no task, a (first) task has no sub-task or a read fails.
TaskWalk loadSubLessonTasks(HomeRepositoryBase& repository, const QString& subLessonServerId,
                            TaskWithoutSubTasks withoutSubTasks = TaskWithoutSubTasks::failsTheLoad);

}  // namespace tavrinex
