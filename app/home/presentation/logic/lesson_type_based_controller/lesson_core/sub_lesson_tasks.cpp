#include "home/presentation/logic/lesson_type_based_controller/lesson_core/sub_lesson_tasks.h"

#include "home/domain/usecase/lesson_query_usecases.h"

namespace tavrinex {

TaskWalk loadSubLessonTasks(HomeRepositoryBase& repository, const QString& subLessonServerId)
{
    std::vector<TaskWalk::Task> tasks;
    for (TaskTableData& task : FetchListOfTaskUsecase(repository).call(subLessonServerId)) {
        auto subTasks = FetchListOfSubTaskUsecase(repository).call(task.serverId);
        tasks.push_back({std::move(task), std::move(subTasks)});
    }
    return TaskWalk(std::move(tasks));
}

}  // namespace tavrinex
