/*
 * Checks the datasource's read queries on rows written straight into the test database. The
 * fixture's helpers insert lessons, lesson types, sub-lessons and games with only the columns a
 * query looks at, each tagged with a course code. Some queries take the course as an argument;
 * others use the course stored by LocalSfStorage, and the tests switch that stored course to show
 * which rows each query sees.
 */
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/table_rows.h"
#include "support/thrown_message.h"

#include <gmock/gmock.h>

namespace tavrinex {
namespace {

using testing::DatabaseTest;
using testing::insertRow;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Projects one member out of each row, in row order, so query results can be compared with
// ElementsAre.
template <typename Row, typename Field>
std::vector<Field> fieldOf(const std::vector<Row>& rows, Field Row::*field)
{
    std::vector<Field> values;
    for (const Row& row : rows)
        values.push_back(row.*field);
    return values;
}

class ContentQueriesTest : public DatabaseTest {
protected:
    SqlExecutor& executor() { return database().database(); }

    // practice_only is stored as the integer 0 or 1.
    void lesson(const char* course, const char* id, qint64 number, bool practiceOnly = false)
    {
        insertRow<LessonTable>(executor(), {{"server_id", id}, {"number", number}, {"practice_only", qint64(practiceOnly)},
                                            {"course_language_id", course}});
    }
    void lessonType(const char* course, const char* id, const char* name)
    {
        insertRow<LessonTypeTable>(executor(), {{"server_id", id}, {"name", name}, {"course_language_id", course}});
    }
    void subLesson(const char* course, const char* lessonId, const char* typeId)
    {
        insertRow<SubLessonTable>(executor(), {{"lesson_id", lessonId}, {"lesson_type_id", typeId},
                                               {"course_language_id", course}});
    }
    void game(const char* course, const char* number)
    {
        insertRow<OtherMasterGamesTable>(executor(), {{"number", number}, {"course_language_id", course}});
    }
};

TEST_F(ContentQueriesTest, LessonsOfEachCategoryComeOnceEachByNumberAndOnlyFromTheCourse)
{
    // Stored out of number order; the other course repeats the ids and numbers.
    for (const char* course : {"MR", "HI"}) {
        lesson(course, "L9", 9, true);
        lesson(course, "L3", 3);
        lesson(course, "L12", 12);
        lesson(course, "L7", 7, true);
        // Number -1 sorts before every other lesson in the all list.
        lesson(course, "Lx", -1);
    }
    lessonType("MR", "T1", "LessonTypeName.CHARACTER_TEST");
    lessonType("MR", "T2", "LessonTypeName.WORD_NAVIGATION_TEST");
    // This lower-case type name still makes L3 a test lesson.
    lessonType("MR", "T3", "lessontypename.word_test");
    lessonType("MR", "P1", "LessonTypeName.WORD_PRACTICE");
    lessonType("HI", "H1", "LessonTypeName.CHARACTER_TEST");
    subLesson("MR", "L9", "T1");
    // L9 has two test sub-lessons but must be listed only once.
    subLesson("MR", "L9", "T2");
    subLesson("MR", "L3", "T3");
    subLesson("MR", "L7", "P1");
    // These HI sub-lessons, one of them using an MR type, must not put L12 among MR's tests.
    subLesson("HI", "L12", "H1");
    subLesson("HI", "L12", "T1");
    game("MR", "12");
    // A repeated game number must not repeat its lesson, and HI's game 7 must not bring in L7.
    game("MR", "12");
    game("MR", "twelve");
    game("HI", "7");

    // Each category lists its lessons by number. all gives -1, 3, 7, 9, 12; practice takes the
    // practice_only rows; test takes the lessons that have a sub-lesson of a test type.
    const struct {
        LessonListCategory category;
        std::vector<QString> lessons;
    } cases[] = {
        {LessonListCategory::all, {"Lx", "L3", "L7", "L9", "L12"}},
        {LessonListCategory::practice, {"L7", "L9"}},
        {LessonListCategory::test, {"L3", "L9"}},
        {LessonListCategory::games, {"Lx", "L12"}},
    };
    for (const auto& [category, expected] : cases) {
        SCOPED_TRACE(int(category));
        const auto lessons = database().fetchLessonDataFromLocalDb("MR", category);
        EXPECT_THAT(fieldOf(lessons, &LessonTableData::serverId), ElementsAreArray(expected));
        for (const auto& row : lessons)
            EXPECT_EQ(row.courseLanguageId, "MR");
    }
    // The course code must match exactly: lower-case mr finds none of the MR rows, and a course
    // without rows gives empty lists rather than failing.
    EXPECT_TRUE(database().fetchLessonDataFromLocalDb("mr", LessonListCategory::all).empty());
    EXPECT_TRUE(database().fetchLessonDataFromLocalDb("EN_MR", LessonListCategory::test).empty());
    EXPECT_TRUE(database().fetchLessonDataFromLocalDb("EN_MR", LessonListCategory::games).empty());
}

TEST_F(ContentQueriesTest, GameInstructionsSortAsTextAndStepsAsNumbers)
{
    // These two queries take only an id, so they see only rows of the stored course; HI's
    // instruction 0 must not appear.
    LocalSfStorage().changeCourseLanguage("MR");
    for (const char* number : {"2", "10", "1"}) {
        insertRow<OtherMasterGamesGameInstructionTable>(
            executor(), {{"number", number}, {"game_id", "G"}, {"course_language_id", "MR"}});
        insertRow<OtherMasterGamesLevelsStepsTable>(
            executor(), {{"number", QString(number).toLongLong()}, {"level_id", "V"}, {"course_language_id", "MR"}});
    }
    insertRow<OtherMasterGamesGameInstructionTable>(executor(), {{"number", "0"}, {"game_id", "G"}, {"course_language_id", "HI"}});

    // Instruction numbers are text, so 1, 10, 2 is their string order; step numbers are integers
    // and sort as 1, 2, 10.
    EXPECT_THAT(fieldOf(database().fetchGameInstructionsById("G"), &OtherMasterGamesGameInstructionTableData::number),
                ElementsAre("1", "10", "2"));
    EXPECT_THAT(fieldOf(database().fetchGameLevelStepsById("V"), &OtherMasterGamesLevelsStepsTableData::number),
                ElementsAre(1, 2, 10));
}

TEST_F(ContentQueriesTest, QueriesOfTheStoredCourseNeedOne)
{
    insertRow<TaskTable>(executor(), {{"sub_lesson_id", "S"}, {"course_language_id", "MR"}});
    insertRow<SubTaskTable>(executor(), {{"task_id", "T"}, {"course_language_id", "MR"}});
    insertRow<OtherMasterGamesTable>(executor(), {{"number", "4"}, {"game_id", "G"}, {"course_language_id", "MR"}});

    // With no course stored yet, the list queries return empty and the single-result ones throw
    // AppError.
    EXPECT_TRUE(database().getListOfTaskFromLocalDb("S").empty());
    EXPECT_TRUE(database().getListOfSubTaskFromLocalDb("T").empty());
    EXPECT_THROW(database().fetchGamesDetails("4"), AppError);
    EXPECT_THROW(database().fetchGameDifficultyDetails("G"), AppError);
    EXPECT_THROW(database().fetchGameLevelData("G"), AppError);

    LocalSfStorage().changeCourseLanguage("MR");
    EXPECT_EQ(database().getListOfTaskFromLocalDb("S").size(), 1u);
    EXPECT_EQ(database().getListOfSubTaskFromLocalDb("T").size(), 1u);
    EXPECT_EQ(database().fetchGamesDetails("4").size(), 1u);

    // Switching the stored course to HI hides the MR rows again.
    LocalSfStorage().changeCourseLanguage("HI");
    EXPECT_TRUE(database().getListOfTaskFromLocalDb("S").empty());
    EXPECT_TRUE(database().fetchGamesDetails("4").empty());
}

TEST_F(ContentQueriesTest, TheConfigurationQueryTakesTheLastRowOfTheCourse)
{
    // An empty table gives nullopt rather than an error.
    EXPECT_EQ(database().fetchConfigData("MR"), std::nullopt);
    for (const char* id : {"C1", "C2", "C3"})
        insertRow<OtherMasterConfigurationTable>(executor(), {{"server_id", id}, {"course_language_id", "MR"}});
    insertRow<OtherMasterConfigurationTable>(executor(), {{"server_id", "C4"}, {"course_language_id", "HI"}});

    const auto configuration = database().fetchConfigData("MR");
    ASSERT_TRUE(configuration);
    // Of C1 to C3 the last one inserted for MR is returned; the HI row inserted after them is
    // ignored.
    EXPECT_EQ(configuration->serverId, "C3");
}

TEST_F(ContentQueriesTest, TheUserQueryFindsTheRowOfTheId)
{
    // Ids follow insertion order from 1, so the second insert is user 2 and id 3 finds nothing.
    EXPECT_EQ(database().fetchUserDetails(1), std::nullopt);
    insertRow<UserTable>(executor(), {{"user_name", "Asha"}});
    insertRow<UserTable>(executor(), {{"user_name", "Ravi"}});

    const auto user = database().fetchUserDetails(2);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userName, "Ravi");
    EXPECT_EQ(database().fetchUserDetails(3), std::nullopt);
}

}  // namespace
}  // namespace tavrinex
