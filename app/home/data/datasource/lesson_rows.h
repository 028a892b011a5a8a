#pragma once

#include "core/database/table_description.h"
#include "home/domain/entity/lesson_model_base_entity.h"

#include <QString>

namespace tavrinex {

// The inserts of a downloaded lesson's records for a course language, each checked and made
// ready without the database, on any thread; HomeRemoteDatasource's fill operations run them.
// The lesson row's fault is printed as it is thrown.
PreparedInsert lessonInsert(const QString& courseLanguage, const LessonBaseEntity& lesson);
PreparedInsert subLessonInsert(const QString& courseLanguage, const SublessonBaseEntity& subLesson);
// The sub-lesson's lesson type.
PreparedInsert lessonTypeInsert(const QString& courseLanguage, const SublessonBaseEntity& subLesson);
PreparedInsert taskInsert(const QString& courseLanguage, const TaskBaseEntity& task);
PreparedInsert subTaskInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask);
// The sub-task's character type and its expected-input type.
PreparedInsert characterTypeInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask);
PreparedInsert expectedInputTypeInsert(const QString& courseLanguage, const SubTaskBaseEntity& subTask);

}  // namespace tavrinex
