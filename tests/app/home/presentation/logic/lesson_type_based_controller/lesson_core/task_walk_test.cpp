/*
 * Checks the task walk, which visits every sub-task of each task in order. At each step it reports
 * whether this is the first sub-task and what case comes next. Advancing past the final sub-task
 * stays put. Construction throws AppError when there are no tasks or a task has no sub-tasks. A
 * default-built walk returns null for both task and sub-task and does nothing on advance.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/task_walk.h"

#include "platform/app_error.h"

#include <gtest/gtest.h>

namespace tavrinex {
namespace {

// Builds a task with the given id and a number of sub-tasks whose ids are the task id, a dot and
// the index, such as "t1.0".
TaskWalk::Task task(const QString& id, int subTasks)
{
    TaskWalk::Task walked{};
    walked.row.serverId = id;
    for (int index = 0; index < subTasks; ++index) {
        SubTaskTableData subTask{};
        subTask.serverId = id + "." + QString::number(index);
        walked.subTasks.push_back(subTask);
    }
    return walked;
}

TEST(TaskWalkTest, WalksSubTasksThenTasksAndStaysAtTheLast)
{
    TaskWalk walk({task("t1", 3), task("t2", 1)});
    const struct {
        QString subTask;
        bool first;
        WalkCase next;
    } steps[] = {{"t1.0", true, WalkCase::nextSubTask},
                 {"t1.1", false, WalkCase::nextSubTask},
                 {"t1.2", false, WalkCase::nextTask},
                 {"t2.0", true, WalkCase::lastSubTask}};
    // nextTask marks the last sub-task of any task except the last one, and lastSubTask marks the
    // very end.
    for (const auto& step : steps) {
        ASSERT_NE(walk.subTask(), nullptr);
        EXPECT_EQ(walk.subTask()->serverId, step.subTask);
        EXPECT_EQ(walk.isFirstSubTask(), step.first) << step.subTask.toStdString();
        EXPECT_EQ(walk.nextCase(), step.next) << step.subTask.toStdString();
        walk.advance();
    }
    // The final advance left the walk on the last sub-task.
    EXPECT_EQ(walk.subTask()->serverId, "t2.0");
    EXPECT_EQ(walk.task()->serverId, "t2");
}

TEST(TaskWalkTest, ASubLessonWithoutTasksOrWithAnEmptyTaskCannotRunAndAnEmptyWalkGivesNothing)
{
    EXPECT_THROW(TaskWalk(std::vector<TaskWalk::Task>{}), AppError);
    EXPECT_THROW(TaskWalk({task("t1", 1), task("t2", 0)}), AppError);

    TaskWalk empty;
    EXPECT_EQ(empty.task(), nullptr);
    EXPECT_EQ(empty.subTask(), nullptr);
    EXPECT_EQ(empty.nextCase(), WalkCase::lastSubTask);
    empty.advance();
    EXPECT_EQ(empty.subTask(), nullptr);
}

}  // namespace
}  // namespace tavrinex
