#pragma once

#include "core/database/tables/lesson_table.h"
#include "home/domain/entity/lesson_model_base_entity.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tavrinex {

// What the lesson list shows of the course's lesson rows.

// The rows as lessons of the list, all unlocked, both times `now`. A row whose server id is not
// an integer leaves the whole list empty.
std::vector<LessonBaseEntity> convertDBModelIntoLessonModel(const std::vector<LessonTableData>& rows,
                                                            const QDateTime& now);

// "7. Word practice": how a row reads and is spoken.
QString lessonRowText(const LessonBaseEntity& lesson);

// What the list shows, and says, for a search that finds no lesson.
inline const QString noLessonFoundText = QStringLiteral("No Lesson Found");

// The lessons whose number, written in decimal, is the search text: "05" finds nothing. An
// empty text keeps every lesson.
std::vector<LessonBaseEntity> lessonsMatchingSearch(std::vector<LessonBaseEntity> lessons, const QString& searchText);

// Position of the row whose server id is the lesson id written in decimal; -1 when none is.
int positionOfLesson(const std::vector<LessonTableData>& rows, qint64 lessonId);

// What activating a shown lesson hands on: its position among the loaded rows, 0 when none are
// loaded, -1 when no loaded row is that lesson.
int loadedPositionOfLesson(const std::optional<std::vector<LessonTableData>>& loaded, const LessonBaseEntity& lesson);

}  // namespace tavrinex
