#pragma once

#include "core/util/http/body_file.h"
#include "home/data/model/json_model.h"
#include "home/domain/entity/lesson_model_base_entity.h"
#include "platform/stop_request.h"

#include <memory>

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

// Decodes a lessons document kept in a file as LessonModel::fromJson decodes its value, failing
// alike (text that is not a JSON document as parseJsonDocument fails), but keeps no lesson: the
// model's `source` decodes them from the file again, one at a time, whenever they are read. Each
// is decoded once here too, so that any fault shows now; besides the records, no more than one
// lesson's value is held at a time. The model keeps the file while it is held. Asked to stop, it
// throws WorkStopped between lessons.
LessonModel decodeLessonModelFile(std::shared_ptr<const BodyFile> file, const StopRequest& stop = StopRequest::never());

}  // namespace tavrinex::lesson_data_model
