/*
 * Tests what tapping a lesson row does: reading its sub-lessons and progress, setting the session
 * globals in Constants, and opening the welcome screen, a game, or nothing. progressOn writes one
 * user_progress_table row per call for a stored lesson and sub-lesson in Hindi, with a status and
 * a local update time, so each case controls which progress row is newest.
 */
#include "lesson_list_controller_fixture.h"

#include "core/database/tables/user_progress_table.h"
#include "support/table_rows.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class LessonStartTest : public LessonListControllerTest {
protected:
    void progressOn(int number, int position, const char* status, const char* at)
    {
        // number is the lesson's number and position its sub-lesson's position as
        // StoredLessonCourse numbers them; the ISO time text becomes seconds since the epoch for
        // last_update_at_local.
        insertRow<UserProgressTable>(database().database(),
                                     {{"lesson_id", QString::number(StoredLessonCourse::serverId(number))},
                                      {"sublesson_id", StoredLessonCourse::subLessonId(number, position)},
                                      {"language", QStringLiteral("hi")},
                                      {"status", QString::fromLatin1(status)},
                                      {"last_update_at_local", qint64(QDateTime::fromString(at, Qt::ISODate).toSecsSinceEpoch())}});
    }
};

TEST_F(LessonStartTest, AnOrdinaryLessonResumesAtItsNewestProgressAndOpensTheWelcomeScreen)
{
    struct Case {
        const char* name;
        const char* status;
        int position;
        int resumeIndex;
    };
    // The newest row decides: in progress on the third resumes at index 2, completed on the second
    // moves on to index 2, and completed on the last of four wraps to index 0.
    const Case cases[] = {
        {"third sub-lesson in progress", "in_progress", 3, 2},
        {"second sub-lesson completed", "completed", 2, 2},
        {"last sub-lesson completed", "completed", 4, 0},
    };
    openStoredCourse();
    StoredLessonCourse::storeSubLessons(6, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pops any screen left by the previous case, down to the base list page.
        while (navigator.depth() > 1)
            navigator.pop();
        database().database().execute("DELETE FROM user_progress_table;");
        // An older completed row on the first sub-lesson, which each case's newer row must
        // override.
        progressOn(6, 1, "completed", "2024-05-01T08:00:00");
        progressOn(6, c.position, c.status, "2024-05-02T08:00:00");
        // Row 5 is lesson 6; the title is already set when the tap returns, while the screen opens
        // only after runPending.
        controller->onLessonTapped(5);
        EXPECT_EQ(Constants::currentLessonTitle, "6. Lesson 6");
        scheduler.runPending();
        EXPECT_EQ(topScreen(), "WelcomeToSubLEssonScreen");
        EXPECT_EQ(Constants::subLessonList.size(), 4U);
        EXPECT_EQ(Constants::currentSubLessonIndex, c.resumeIndex);
        EXPECT_EQ(Constants::activeLessonIndex, 5);
        EXPECT_FALSE(Constants::keyboardBlocked);
    }
}

TEST_F(LessonStartTest, ASecondActivationWhileTheSubLessonsAreReadIsRefused)
{
    openStoredCourse();
    StoredLessonCourse::storeSubLessons(2, 1);
    StoredLessonCourse::storeSubLessons(3, 1);
    LogCapture log;
    controller->onLessonTapped(1);
    // The second tap comes while the first read is still busy, so it is refused and logged.
    controller->onLessonTapped(2);
    EXPECT_TRUE(log.lines(LogChannel::Developer).contains("onTappingLesson :- Already busy in fetching sublesson list"));
    scheduler.runPending();
    // One screen above the base page, and the active index is the first tap's row.
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(Constants::activeLessonIndex, 1);
    EXPECT_FALSE(controller->fetchSubLessonListState.value().busy);
}

TEST_F(LessonStartTest, AGameLessonOpensTheGameOfItsFirstDifficultyTypeWithoutTheWelcomeScreen)
{
    struct Case {
        const char* difficulty;
        const char* opened;
    };
    // The difficulty text picks the game: its character-falling name opens that game, text naming
    // two types opens the one earlier in GameType's order, and a spelling that matches no type
    // opens nothing.
    const Case cases[] = {
        {"DifficultyTypeName.CHARACTER_FALLING", "CharacterFallingGame"},
        // Two type names: the one earlier in GameType's order.
        {"word_puzzle or character_input", "OtherGame"},
        {"Character Falling", ""},
    };
    openStoredCourse();
    StoredLessonCourse::storeSubLessons(8, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        while (navigator.depth() > 1)
            navigator.pop();
        database().database().execute("DELETE FROM other_master_games_table;");
        database().database().execute("DELETE FROM other_master_games_difficulty_type_table;");
        // A non-empty sub-lesson list is planted so the test sees a game start empty it.
        Constants::subLessonList = {SubLessonTableData{}};
        StoredLessonCourse::storeGame(8, c.difficulty);
        controller->onLessonTapped(7);
        scheduler.runPending();
        EXPECT_EQ(topScreen(), c.opened);
        // When nothing opens, the title and indexes are not checked.
        if (QString(c.opened).isEmpty())
            continue;
        EXPECT_EQ(Constants::currentLessonTitle, "8. Lesson 8");
        EXPECT_TRUE(Constants::subLessonList.empty());
        EXPECT_EQ(Constants::currentSubLessonIndex, 0);
        EXPECT_EQ(Constants::activeLessonIndex, 7);
    }
}

TEST_F(LessonStartTest, ALessonWithoutSubLessonsOrWithoutACourseOpensNothing)
{
    openStoredCourse();
    // Lesson 4 has no sub-lessons yet: the title is still set, but nothing is pushed.
    controller->onLessonTapped(3);
    scheduler.runPending();
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(Constants::currentLessonTitle, "4. Lesson 4");

    StoredLessonCourse::storeSubLessons(4, 1);
    // Sub-lessons are now stored, but with the course-language preference removed nothing opens
    // either.
    stores.preferences.remove(QStringLiteral("current_course_language_client_release_2"));
    database().database().execute("DELETE FROM user_progress_table;");
    controller->onLessonTapped(3);
    scheduler.runPending();
    EXPECT_EQ(navigator.depth(), 1);
}

}  // namespace
