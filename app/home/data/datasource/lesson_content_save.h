#pragma once

#include <QString>

namespace tavrinex {

class HomeRemoteDatasource;
class ProgressPort;
struct LessonModelBaseEntity;

// Stores a course language's downloaded lessons, one row per record, and replaces the language's
// reinforcement lists in the preferences with those its tasks hold. Each lesson is followed by
// its progress message, (i + 1) / n; lessons are decoded and their rows made ready on reading
// threads ahead of the writing, and committed together in batches of many rows. A failure throws "Save lesson data in local db
// failed :- Db Error" (the cause is logged); the lessons before it stay stored, the failing one
// leaves no row and the preferences keep their lists. Returns false, storing nothing, for a
// document without lessons.
bool saveLessonContent(HomeRemoteDatasource& database, const ProgressPort& progress, const QString& courseLanguage,
                       const LessonModelBaseEntity& document);

}  // namespace tavrinex
