#pragma once

#include "core/database/tables/lesson_table.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// Which lessons a learner with locking switched on may not open yet: those after the first
// test not yet passed. Tests themselves are never locked.

// A lesson is a test only when its type name is exactly "Test".
bool isTestLesson(const LessonTableData& row);
std::vector<LessonTableData> testLessons(const std::vector<LessonTableData>& rows);

// The server ids of the locked rows, given the passed test with the highest number (none when
// no test is passed).
QSet<QString> lockedLessonIds(const std::vector<LessonTableData>& rows, const std::optional<LessonTableData>& lastPassed);

// Position of the first row with that server id; -1 when none has it.
int positionOfServerId(const std::vector<LessonTableData>& rows, const QString& serverId);

// The test before the row at `position` that a learner must have passed to open it; none when
// the row is a test or lies at or before the first test.
std::optional<LessonTableData> previousTestOf(const std::vector<LessonTableData>& rows, int position);

}  // namespace tavrinex
