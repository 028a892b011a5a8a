#pragma once

#include "core/util/http/body_file.h"
#include "home/data/model/lesson_data_model.h"
#include "platform/stop_request.h"

#include <memory>

namespace tavrinex::lesson_data_model {

// Decodes a lessons document kept in a file as LessonModel::fromJson decodes its value, failing
// alike (text that is not a JSON document as parseJsonDocument fails), but keeps no lesson: the
// model's `source` decodes each from its place in the file again whenever it is read. Each is
// decoded once here too, several side by side while the file is still read through, so that any
// fault shows now; besides the records, only a few lessons' values are held at a time. The model
// keeps the file while it is held. Asked to stop, it throws WorkStopped between lessons.
LessonModel decodeLessonModelFile(std::shared_ptr<const BodyFile> file, const StopRequest& stop = StopRequest::never());

}  // namespace tavrinex::lesson_data_model
