#include "core/database/tables/lesson_table.h"
#include "core/database/tables/type_tables.h"
#include "core/database/tables/user_progress_table.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

LessonTableCompanion completeLesson()
{
    return LessonTableCompanion{.serverId = "7", .number = 3, .name = "Home row", .createdAt = "null",
                                .updatedAt = "null", .infoQuitting = "InfoQuitting.EMPTY", .infoSuccess = "Well done",
                                .nameAudio = "l7.mp3", .infoQuittingAudio = "null", .infoSuccessAudio = "s7.mp3",
                                .practiceOnly = true, .courseLanguageId = "MR", .lesson_type_name = "Test",
                                .weightage = 0};
}

TEST(RecordForms, CompanionTextShowsEveryValueAndRowidLast)
{
    LessonTableCompanion lesson = completeLesson();
    lesson.weightage = Value<qint64>::absent();
    EXPECT_EQ(lesson.toString().toStdString(),
              "LessonTableCompanion(serverId: Value(7), number: Value(3), name: Value(Home row), "
              "createdAt: Value(null), updatedAt: Value(null), infoQuitting: Value(InfoQuitting.EMPTY), "
              "infoSuccess: Value(Well done), nameAudio: Value(l7.mp3), infoQuittingAudio: Value(null), "
              "infoSuccessAudio: Value(s7.mp3), practiceOnly: Value(true), courseLanguageId: Value(MR), "
              "lesson_type_name: Value(Test), weightage: Value.absent(), rowid: Value.absent())");
}

}  // namespace
