/*
 * Builds a sub-lesson's TaskWalk from stored rows: each task is read with its sub-tasks through
 * the query use cases in stored order, and the TaskWalk constructor then rejects an empty
 * sub-lesson or any kept task without sub-tasks.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_tasks.h"

#include "home/domain/usecase/lesson_query_usecases.h"
#include "platform/diagnostic_log.h"

namespace tavrinex {

TaskWalk loadSubLessonTasks(HomeRepositoryBase& repository, const QString& subLessonServerId,
                            TaskWithoutSubTasks withoutSubTasks)
{
    std::vector<TaskWalk::Task> tasks;
    for (TaskTableData& task : FetchListOfTaskUsecase(repository).call(subLessonServerId)) {
        auto subTasks = FetchListOfSubTaskUsecase(repository).call(task.serverId);
        // Moving on to a task with nothing to answer would leave the learner stuck.
        if (subTasks.empty() && !tasks.empty() && withoutSubTasks == TaskWithoutSubTasks::skippedAfterTheFirst) {
            logDeveloper(QStringLiteral("Task without sub-tasks left out: ") + task.serverId);
            continue;
        }
        tasks.push_back({std::move(task), std::move(subTasks)});
    }
    return TaskWalk(std::move(tasks));
}

}  // namespace tavrinex
