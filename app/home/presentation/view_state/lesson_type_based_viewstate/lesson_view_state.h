#pragma once

#include "core/database/tables/sub_task_table.h"
#include "core/database/tables/task_table.h"

#include <QString>

#include <optional>

namespace tavrinex {

// The fields every lesson screen renders. Records are never changed in place: each step of a
// sub-lesson builds the next one with the named constructors below.
struct LessonRecord {
    bool started = false;
    bool loading = false;
    bool loadedOk = false;
    // The task whose instruction is shown: only with its first sub-task.
    std::optional<TaskTableData> task;
    std::optional<SubTaskTableData> subTask;
    bool showSubTaskInfoSuccess = false;
    bool showSublessonInfoSuccess = false;
    QString sublessonInfoSuccess;

    static LessonRecord first() { return {}; }
    static LessonRecord loadingRecord() { return {.started = true, .loading = true}; }
    static LessonRecord loadFailedRecord() { return {.started = true}; }
    static LessonRecord subTaskRecord(std::optional<TaskTableData> task, SubTaskTableData subTask)
    {
        return {.started = true, .loadedOk = true, .task = std::move(task), .subTask = std::move(subTask)};
    }

    LessonRecord subTaskSucceeded() const
    {
        LessonRecord next = *this;
        next.showSubTaskInfoSuccess = true;
        return next;
    }
    LessonRecord subLessonSucceeded(QString infoSuccess) const
    {
        LessonRecord next = subTaskSucceeded();
        next.showSublessonInfoSuccess = true;
        next.sublessonInfoSuccess = std::move(infoSuccess);
        return next;
    }
};

// A lesson type that shows nothing of its own.
struct NoLessonExtra {};

// What a lesson type's screen renders: the common record and the type's own fields.
template <typename Extra = NoLessonExtra>
struct LessonViewState : LessonRecord {
    Extra extra{};
};

}  // namespace tavrinex
