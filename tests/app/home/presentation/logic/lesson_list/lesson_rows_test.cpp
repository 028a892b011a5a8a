/*
 * Checks the pure helpers that turn stored lesson rows into list entries and that find a shown
 * lesson's position among the loaded rows.
 */
#include "home/presentation/logic/lesson_list/lesson_rows.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace tavrinex;

namespace {

LessonTableData lessonRow(const QString& serverId, qint64 number)
{
    LessonTableData row{};
    row.serverId = serverId;
    row.number = number;
    row.name = QStringLiteral("Lesson %1").arg(number);
    return row;
}

TEST(LessonRowsTest, EveryRowBecomesAnOpenLessonUnlessOneHasNoNumericId)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1714552200);
    // " 0042" converts to id 42, so a leading space and leading zeros are accepted. The converted
    // rows start unlocked and take the given time as their creation time.
    const auto lessons = convertDBModelIntoLessonModel({lessonRow("1001", 1), lessonRow(" 0042", 2)}, now);
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[1].id, 42);
    EXPECT_EQ(lessonRowText(lessons[1]), "2. Lesson 2");
    EXPECT_FALSE(lessons[0].isLocked);
    EXPECT_EQ(lessons[0].createdAt, now);

    // One id that is not numeric, such as "L2", empties the whole result.
    EXPECT_TRUE(convertDBModelIntoLessonModel({lessonRow("1001", 1), lessonRow("L2", 2)}, now).empty());
}

TEST(LessonRowsTest, AShownLessonIsFoundAmongTheLoadedRowsByItsId)
{
    const std::vector<LessonTableData> loaded = {lessonRow("1001", 1), lessonRow("1002", 2)};
    LessonBaseEntity second;
    second.id = 1002;
    LessonBaseEntity missing;
    missing.id = 7;
    EXPECT_EQ(loadedPositionOfLesson(loaded, second), 1);
    EXPECT_EQ(loadedPositionOfLesson(loaded, missing), -1);
    // An empty or absent loaded list gives 0, not the -1 a missing id gives.
    EXPECT_EQ(loadedPositionOfLesson(std::vector<LessonTableData>{}, second), 0);
    EXPECT_EQ(loadedPositionOfLesson(std::nullopt, second), 0);
}

}  // namespace
