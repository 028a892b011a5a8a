/*
 * Tests the lesson-session flow kept in the shared Constants globals: which screen the next
 * sub-lesson opens, and how moveToNextLesson moves a running course on to its next lesson or back
 * to the lesson list. The tests set those globals directly and reset them with
 * testing::resetLessonSession when they end, so no later test starts from their state. The fixture
 * seeds a three-lesson course with L1 running, then writes sub-lessons, progress rows and games
 * into the test database. moveToNextLesson runs against a LessonScreenStack, whose navigator
 * records the routes pushed so the screens can be checked.
 */
#include "core/util/session/constant.h"
#include "core/util/routing/lesson_screens.h"
#include "home/data/datasource/local_sf_storage.h"
#include "support/database_test.h"
#include "support/lesson_session.h"
#include "support/log_capture.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using testing::insertRow;

TEST(NextSublessonScreenName, IsTheNameOfTheRunningSubLessonsType)
{
    const std::vector<LessonTypeTableData> types = {
        {.serverId = "t1", .name = "LessonTypeName.CHARACTER_PRACTICE"},
        {.serverId = "t2", .name = "LessonTypeName.WORD_TEST"},
        {.serverId = "t2", .name = "LessonTypeName.HELP"},
    };
    // Each case gives the running sub-lesson list by lesson type id, the running index and the
    // expected name. Traced: ids t1,t2 at index 1 pick t2, and the first t2 entry (WORD_TEST) wins
    // over HELP. " T1 " still matches t1, so ids are trimmed and compared without case. An unknown
    // id, an empty list, or index 1 in a list of one all give an empty name.
    const struct {
        std::vector<QString> subLessonTypes;
        int index;
        const char* name;
    } cases[] = {
        {{"t1", "t2"}, 1, "LessonTypeName.WORD_TEST"},
        {{" T1 "}, 0, "LessonTypeName.CHARACTER_PRACTICE"},
        {{"t3"}, 0, ""},
        {{}, 0, ""},
        {{"t1"}, 1, ""},
    };
    // The type table is shared by every case and only the sub-lesson list and index change per
    // case.
    Constants::listOfLessonType = types;
    for (const auto& c : cases) {
        std::vector<SubLessonTableData> subLessons;
        for (const QString& type : c.subLessonTypes)
            subLessons.push_back({.lessonTypeId = type});
        Constants::subLessonList = subLessons;
        Constants::currentSubLessonIndex = c.index;
        // The index is streamed into the failure message to tell the cases apart.
        EXPECT_EQ(Constants::getNextSublessonScreenName(), c.name) << c.index;
    }
    // Clears the globals this test wrote so later tests start from an empty session.
    testing::resetLessonSession();
}

// A course of lessons L1 ... L3 (numbers 5 to 7) with L1 running.
class MoveToNextLessonTest : public testing::DatabaseTest {
protected:
    // The database fixture must be up first, since runningFirstLesson stores the course language
    // through LocalSfStorage.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runningFirstLesson();
    }
    // Also called by tests to restore the starting state between cases. The refresh flag starts
    // false and the keyboard starts blocked, so tests can see moveToNextLesson set the first and
    // clear the second.
    void runningFirstLesson()
    {
        LocalSfStorage().changeCourseLanguage("MR");
        Constants::activeLessonIndex = 0;
        Constants::lessonListNeedsRefresh = false;
        Constants::lessonIdList = {"L1", "L2", "L3"};
        // Lesson numbers make the titles, "number. name": moving to L2 must give "6. Top row".
        Constants::listOfLessonTableData = {{.serverId = "L1", .number = 5, .name = "Home row"},
                                            {.serverId = "L2", .number = 6, .name = "Top row"},
                                            {.serverId = "L3", .number = 7, .name = "Words"}};
        Constants::subLessonList = {{.serverId = "S11", .lessonId = "L1"}};
        Constants::currentLessonTitle = "5. Home row";
        Constants::keyboardBlocked = true;
    }
    void TearDown() override
    {
        testing::resetLessonSession();
        DatabaseTest::TearDown();
    }

    // Sub-lesson rows are stored under course language MR, the one runningFirstLesson chose.
    void subLessonsOf(const char* lessonId, std::initializer_list<const char*> ids)
    {
        for (const char* id : ids)
            insertRow<SubLessonTable>(database().database(),
                                      {{"server_id", id}, {"lesson_id", lessonId}, {"course_language_id", "MR"}});
    }
    // Stores one completed progress row for the sub-lesson, with both update times set to now.
    void completed(const char* lessonId, const char* subLessonId)
    {
        database().fillUserProgressTable({.lesson_id = lessonId, .lesson_name = "", .language = "mr",
                                          .status = "completed", .sublesson_id = subLessonId, .lesson_completed = 0,
                                          .last_update_at_server = QDateTime::currentDateTime(),
                                          .last_update_at_local = QDateTime::currentDateTime(), .speed = 0.0,
                                          .accuracy = 0.0, .score = 0.0});
    }
    // The game row's number is a lesson number, e.g. "7" for L3. A null difficulty leaves the game
    // with no difficulty row.
    void game(const char* number, const char* gameId, const char* difficulty)
    {
        insertRow<OtherMasterGamesTable>(database().database(),
                                         {{"number", number}, {"game_id", gameId}, {"course_language_id", "MR"}});
        if (difficulty)
            insertRow<OtherMasterGamesDifficultyTypeTable>(
                database().database(), {{"game_id", gameId}, {"name", difficulty}, {"course_language_id", "MR"}});
    }
    // The lesson state that stays when the flow goes back to the lesson list.
    void expectLessonStateUnchanged() const
    {
        EXPECT_EQ(Constants::activeLessonIndex, 0);
        EXPECT_EQ(Constants::currentLessonTitle, "5. Home row");
        ASSERT_EQ(Constants::subLessonList.size(), 1u);
        EXPECT_EQ(Constants::subLessonList[0].serverId, "S11");
        EXPECT_TRUE(Constants::keyboardBlocked);
    }

    PlatformServices services;
    // screens.context is what every moveToNextLesson call here receives.
    testing::LessonScreenStack screens{services};
};

TEST_F(MoveToNextLessonTest, NextLessonStartsAtItsResumeSubLessonOnTheWelcomeScreen)
{
    subLessonsOf("L2", {"S21", "S22", "S23"});
    std::vector<bool> lessonStarts;
    LessonScreens::setWelcomeScreenBuilder([&](ScreenContext&, bool isLessonStart) {
        lessonStarts.push_back(isLessonStart);
        return testing::LessonScreenStack::screen("welcome");
    });
    // With no progress L2 resumes at its first sub-lesson. With S21 completed it resumes at index
    // 1, the one after it. Progress from the first case is kept for the second.
    const struct {
        const char* completedLast;  // none: no progress
        int resumeIndex;
    } cases[] = {{nullptr, 0}, {"S21", 1}};
    for (const auto& c : cases) {
        if (c.completedLast)
            completed("L2", c.completedLast);
        // Each pass starts again from L1, since the previous pass moved to L2 and unblocked the
        // keyboard.
        Constants::activeLessonIndex = 0;
        Constants::keyboardBlocked = true;
        Constants::moveToNextLesson(screens.context);
        EXPECT_EQ(Constants::currentSubLessonIndex, c.resumeIndex);
        EXPECT_EQ(Constants::activeLessonIndex, 1);
        EXPECT_EQ(Constants::currentLessonTitle, "6. Top row");
        EXPECT_EQ(Constants::subLessonList.size(), 3u);
        EXPECT_FALSE(Constants::keyboardBlocked);
        EXPECT_TRUE(Constants::lessonListNeedsRefresh);
        // The lesson list stays under the welcome screen, whose route has an empty name.
        EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen", ""}));
        EXPECT_EQ(screens.topScreen(), "welcome");
    }
    // The welcome builder is called once per move, each time flagged as a lesson start.
    EXPECT_EQ(lessonStarts, std::vector<bool>({true, true}));
    // Removes the test builder so other tests get the default welcome screen.
    LessonScreens::setWelcomeScreenBuilder({});
}

TEST_F(MoveToNextLessonTest, LessonWithoutSubLessonsStartsItsGame)
{
    // Starting from L2, the next lesson is L3 (number 7), which has no sub-lessons, so its game
    // numbered 7 is opened; the WORD_PUZZLE difficulty chooses the word puzzle screen.
    Constants::activeLessonIndex = 1;
    game("7", "G7", "DifficultyTypeName.WORD_PUZZLE");
    Constants::moveToNextLesson(screens.context);
    EXPECT_EQ(screens.topScreen(), "WordPuzzleGame");
    EXPECT_EQ(screens.navigator.depth(), 2);
    EXPECT_TRUE(Constants::subLessonList.empty());
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    EXPECT_EQ(Constants::activeLessonIndex, 2);
    EXPECT_EQ(Constants::currentLessonTitle, "7. Words");
    EXPECT_FALSE(Constants::keyboardBlocked);
}

TEST_F(MoveToNextLessonTest, EndOfTheCourseAndLessonsThatCannotStartReturnToTheLessonList)
{
    // Each case stops the move at a different point. A course of one has no next lesson, even with
    // the active index already past it. The other cases make L2, which has no sub-lessons here,
    // unable to start: no course language key, no game, a game without a difficulty, or a
    // difficulty that names no game screen.
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"last lesson", [] { Constants::lessonIdList = {"L1"}; }},
        {"help lesson in a course of one", [] {
             Constants::lessonIdList = {"L1"};
             Constants::activeLessonIndex = 1;
         }},
        {"no course language",
         [this] { stores.preferences.remove("current_course_language_client_release_2"); }},
        {"no game either", [] {}},
        {"game without difficulty", [this] { game("6", "G6", nullptr); }},
        {"no game of that name", [this] { game("6", "G6", "DifficultyTypeName.AUDIO"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores L1 running and empties both game tables, so rows from an earlier case cannot
        // start L2.
        runningFirstLesson();
        for (const char* table : {"other_master_games_table", "other_master_games_difficulty_type_table"})
            database().database().execute(u"DELETE FROM "_s + QLatin1String(table));
        // Puts a screen above the list so the test can see the flow pop back down to the lesson
        // list alone.
        screens.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("over"); }));
        c.arrange();
        // A failed move must leave the active index where the case put it, 1 in the help case.
        const int activeLessonIndex = Constants::activeLessonIndex;
        Constants::moveToNextLesson(screens.context);
        EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen"}));
        EXPECT_TRUE(Constants::lessonListNeedsRefresh);
        EXPECT_EQ(Constants::activeLessonIndex, activeLessonIndex);
        // expectLessonStateUnchanged expects index 0, so it is set back here for the help case.
        Constants::activeLessonIndex = 0;
        expectLessonStateUnchanged();
        screens.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("lesson"); }));
    }
}

TEST_F(MoveToNextLessonTest, FailureReturnsToTheLessonListWithTheFinishedLessonsState)
{
    // Captures log output to check the failure message below.
    testing::LogCapture log;
    subLessonsOf("L2", {"S21"});
    // L2 has a sub-lesson, so it would start, but with the lesson table empty its data cannot be
    // found. The move then fails, logs the message and returns to the list.
    Constants::listOfLessonTableData = {};
    Constants::moveToNextLesson(screens.context);
    EXPECT_EQ(screens.navigator.routeNames(), QStringList({"Lesson list screen"}));
    expectLessonStateUnchanged();
    EXPECT_TRUE(log.allLines().join('\n').contains("Cannot move to the next lesson"));
}

}  // namespace
}  // namespace tavrinex
