#pragma once

#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/user_progress_table.h"
#include "core/util/http/api_response.h"
#include "platform/outcome.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavrinex {

// What the progress helpers of CommonFunctionUtil need of the learner's progress: where a
// lesson resumes and the saving of a finished sub-lesson, locally and on the server. Home
// implements it over its use cases and hands it to CommonFunctionUtil::setLessonProgressStore at
// start. Used on the UI thread.
class LessonProgressStore {
public:
    virtual ~LessonProgressStore() = default;

    // The sub-lesson the lesson resumes at; none without progress. Throws on a failed query.
    virtual std::optional<SubLessonTableData> fetchLessonProgress(const QString& lessonId) = 0;
    virtual void saveUserProgressInDb(const UserProgressTableCompanion& row) = 0;
    // Completes once on the UI thread; may also throw at once.
    virtual void saveCurrentUserProgressOnServer(const std::vector<UserProgressTableData>& rows,
                                                 std::function<void(Outcome<APIResponse>)> completion) = 0;
};

}  // namespace tavrinex
