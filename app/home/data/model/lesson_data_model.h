#pragma once

#include "home/data/model/json_model.h"
#include "home/domain/entity/lesson_model_base_entity.h"


namespace tavrinex::lesson_data_model {

// Decoders of the lessons document. Each record's failure, nested ones included, comes out as
// an AppError whose text starts "Exception occur in <record> in parsing json " and ends with the
// text of the first fault, so one bad sub-task fails the whole document.

// A missing or null object gives a Types with empty id and name.
TAVRINEX_JSON_MODEL(Types, TypeBaseEntity);
// A sub-lesson's type: a Types whose name, when it is no lesson type, may name a game kind's
// walk-through ("Character Falling").
TAVRINEX_JSON_MODEL(LessonType, TypeBaseEntity);
TAVRINEX_JSON_MODEL(Reinforcement, ReinforcementBaseEntity);
TAVRINEX_JSON_MODEL(ReinforcementType, ReinforcementTypeBaseEntity);
TAVRINEX_JSON_MODEL(SubTask, SubTaskBaseEntity);
TAVRINEX_JSON_MODEL(Task, TaskBaseEntity);
TAVRINEX_JSON_MODEL(SubLesson, SublessonBaseEntity);
TAVRINEX_JSON_MODEL(Lesson, LessonBaseEntity);
TAVRINEX_JSON_MODEL(LessonModel, LessonModelBaseEntity);

// The two halves of LessonModel::fromJson, for a document read piece by piece: the value without
// its lessons (each "lessons" list left empty), and one lesson of the list; each fails as
// LessonModel::fromJson fails for it.
void checkLessonModelRest(const JsonValue& rest);
Lesson lessonOfLessonModel(const JsonValue& json);

}  // namespace tavrinex::lesson_data_model
