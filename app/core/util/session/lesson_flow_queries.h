#pragma once

#include "core/database/tables/othermaster_games_difficulty_type_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/database/tables/sub_lesson_table.h"

#include <QString>

#include <memory>
#include <vector>

namespace tavrinex {

// The local queries the lesson flow (Constants::moveToNextLesson) runs to start the next lesson.
// Home implements them over its use cases and installs them at start. They answer at once on
// the calling thread's database object and throw on a failed query.
class LessonFlowQueries {
public:
    virtual ~LessonFlowQueries() = default;

    virtual std::vector<SubLessonTableData> fetchSubLessonList(const QString& courseLanguage,
                                                               const QString& lessonId) = 0;
    // The games whose number is gameNumber (see gameNumberOfLesson).
    virtual std::vector<OtherMasterGamesTableData> fetchGameDetails(const QString& gameNumber) = 0;
    virtual std::vector<OtherMasterGamesDifficultyTypeTableData> fetchGameDifficultyDetails(const QString& gameId) = 0;

    // Replaces the installed queries; nullptr removes them.
    static void install(std::unique_ptr<LessonFlowQueries> queries);
    // The installed queries; throws AppError before `install`.
    static LessonFlowQueries& installed();
};

}  // namespace tavrinex
