#pragma once

#include <QtGlobal>

namespace tavrinex {

// The lessons document of a course of 1,000 lessons (10 sub-lessons of 5 tasks of 10 sub-tasks
// each) is about 355 MB; 512 MiB leaves it room to grow by half before a real course is refused,
// while an endless answer stops long before the disk is full.
inline constexpr qint64 defaultLessonsDocumentByteLimit = qint64(512) << 20;

// The most a downloaded lessons document may hold, in bytes: TAVRINEX_MAX_LESSONS_DOCUMENT_BYTES,
// else max_lessons_document_bytes in "server.ini" (see appSetting), else the default. A value that
// is not a positive whole number is logged and the default is used.
qint64 lessonsDocumentByteLimit();

}  // namespace tavrinex
