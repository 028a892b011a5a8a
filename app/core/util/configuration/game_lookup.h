#pragma once

#include "core/database/tables/othermaster_games_difficulty_type_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/util/enums/enumerations.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavrinex {

// The games `number` a lesson is looked up by: its number as decimal text, compared exactly.
QString gameNumberOfLesson(qint64 lessonNumber);

// The game the first difficulty row chooses: the first game type, in declaration order, whose name
// its lower-cased name contains; none without rows or without a match.
std::optional<GameType> gameTypeOf(const std::vector<OtherMasterGamesDifficultyTypeTableData>& difficulties);

// The lesson numbers the games stand for: their distinct number texts in stored order, each read
// as an integer, -1 for a text that is not one.
std::vector<qint64> gameLessonNumbers(const std::vector<OtherMasterGamesTableData>& games);

}  // namespace tavrinex
