/*
 * Checks the list that F10 and F11 open over a lesson, showing only the course's test lessons or
 * only its game lessons. The fixture seeds a Hindi course with lessons 2, 7 and 8. Lesson 7 has a
 * CHARACTER_TEST sub-lesson, and lesson 8 has a character_falling game row. The fixture fills the
 * global Constants lesson list and stacks the lesson-list route under a lesson screen. open()
 * pushes the list for a result, builds the controller, runs init and screenBuilt, and replaces any
 * earlier controller. Since the controller reads and writes Constants, each test sets the globals
 * it depends on.
 */
#include "home/presentation/logic/game_and_test_list/game_and_test_type_lesson_list_controller.h"

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_games_difficulty_type_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/database/tables/sub_lesson_table.h"
#include "core/database/tables/type_tables.h"
#include "core/util/keys/named_keys.h"
#include "home/data/datasource/remote_datasource.h"
#include "support/lesson_fixture.h"
#include "support/lesson_session.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// F4 and Shift key codes as the fake keyboard delivers them.
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t shiftKey = 8589934850;

// A course with a test lesson (7), a game lesson (8) and a practice lesson (2), the list opened
// over a lesson, as F10 and F11 open it.
class GameAndTestListTest : public ::testing::Test {
protected:
    GameAndTestListTest()
    {
        // The course is chosen before seeding, and every row below carries the same "HI" course
        // id.
        fx.chooseCourse(u"HI"_s);
        auto& database = HomeRemoteDatasource::instance().database();
        // Lesson 2 has no sub-lesson or game row, so it belongs in neither list.
        for (const auto& [id, number, name] : {std::tuple{"2", 2, "Rows"}, {"7", 7, "First test"}, {"8", 8, "Rain"}})
            testing::insertRow<LessonTable>(database, {{"server_id", id},
                                                       {"number", number},
                                                       {"name", name},
                                                       {"name_audio", "null"},
                                                       {"course_language_id", "HI"}});
        testing::insertRow<LessonTypeTable>(database, {{"server_id", "T8"}, {"name", "CHARACTER_TEST"},
                                                       {"course_language_id", "HI"}});
        testing::insertRow<SubLessonTable>(database, {{"server_id", "S71"}, {"lesson_id", "7"},
                                                      {"lesson_type_id", "T8"}, {"course_language_id", "HI"}});
        testing::insertRow<OtherMasterGamesTable>(database, {{"server_id", "G1"}, {"number", "8"}, {"name", "Rain"},
                                                             {"game_id", "G1"}, {"course_language_id", "HI"}});
        testing::insertRow<OtherMasterGamesDifficultyTypeTable>(
            database, {{"server_id", "D1"}, {"name", "character_falling"}, {"game_id", "G1"}, {"course_language_id", "HI"}});
        // The course order the controller searches for a started lesson's place. Index 0 makes
        // lesson 2 the current one.
        Constants::lessonIdList = {u"2"_s, u"7"_s, u"8"_s};
        Constants::activeLessonIndex = 0;
        // The named list route sits under the lesson so popUntil(lessonListRouteName) has a stop.
        fx.navigator.push(Route::page(lessonListRouteName, [] { return testing::LessonScreenStack::screen("list"); }));
        fx.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("lesson"); }));
    }

    // The list pushed for its result and built; its keys are heard a second later.
    GameAndTestTypeLessonListController& open(LessonListCategory category)
    {
        // Set as F10 or F11 would set it. Closing the list must move it back to before_f10_f11.
        Constants::navigationState = NavigationState::pressed_f10_f11;
        fx.navigator.pushForResult(Route::page(QString(), [] { return testing::LessonScreenStack::screen("gtlist"); }),
                                   [this](const QVariant& value) { result = value; });
        // Assigning a new controller destroys the previous one, so its timers and key handler go
        // with it.
        list = std::make_unique<GameAndTestTypeLessonListController>(fx.context, fx.repository, category);
        list->init();
        list->screenBuilt();
        return *list;
    }

    void shiftTap(std::uint64_t key)
    {
        // Shift is held across the tap so the fake keyboard reports a modified F4.
        fx.keyboard.press(shiftKey);
        fx.keyboard.tap(key);
        fx.keyboard.release(shiftKey);
    }

    QString topScreen() const { return fx.navigator.topWidget()->objectName(); }

    testing::LessonFixture fx;
    std::unique_ptr<GameAndTestTypeLessonListController> list;
    std::optional<QVariant> result;
};

TEST_F(GameAndTestListTest, EachListHoldsItsCategorysLessons)
{
    for (const auto& [category, number] : {std::pair{LessonListCategory::test, 7}, {LessonListCategory::games, 8}}) {
        open(category);
        // lessons() is empty for a failed fetch, hence the check before reading front().
        const auto lessons = list->fetchDataFromServerState.value().lessons();
        ASSERT_TRUE(lessons && lessons->size() == 1U);
        EXPECT_EQ(lessons->front().number, number);
        // Pops the list so the next open stacks on the lesson screen again.
        fx.navigator.pop();
    }
}

TEST_F(GameAndTestListTest, OnlyADoubleF4AfterTheFirstSecondClosesTheList)
{
    struct Case {
        const char* name;
        std::function<void()> keys;
        bool closes;
    };
    // Only the "1499 ms apart" case closes: taps in the first second are ignored, a gap of 1500 ms
    // is too long, a Shift+F4 does not count as the first tap and no other key counts.
    const Case cases[] = {
        {"within the first second", [this] { fx.keyboard.tap(f4Key); fx.scheduler.advance(100); fx.keyboard.tap(f4Key); }, false},
        {"1499 ms apart", [this] { fx.scheduler.advance(1000); fx.keyboard.tap(f4Key); fx.scheduler.advance(1499); fx.keyboard.tap(f4Key); }, true},
        {"1500 ms apart", [this] { fx.scheduler.advance(1000); fx.keyboard.tap(f4Key); fx.scheduler.advance(1500); fx.keyboard.tap(f4Key); }, false},
        {"Shift+F4 then F4", [this] { fx.scheduler.advance(1000); shiftTap(f4Key); fx.scheduler.advance(100); fx.keyboard.tap(f4Key); }, false},
        {"another key twice", [this] { fx.scheduler.advance(1000); fx.keyboard.tap('a'); fx.keyboard.tap('a'); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(LessonListCategory::test);
        // Cleared because an earlier case may have set it.
        result.reset();
        c.keys();
        EXPECT_EQ(result.has_value(), c.closes);
        if (c.closes) {
            EXPECT_EQ(result->toString(), u"exitfromgtlist"_s);
            EXPECT_EQ(Constants::navigationState, NavigationState::before_f10_f11);
            // Closing also removes the key handler, so later F4s reach nothing.
            EXPECT_FALSE(list->keyboardHandlerAdded());
            EXPECT_EQ(topScreen(), u"lesson"_s);
        } else {
            EXPECT_EQ(topScreen(), u"gtlist"_s);
            // An unclosed list is popped by hand so every case starts over the lesson screen.
            fx.navigator.pop();
        }
    }
}

TEST_F(GameAndTestListTest, StartingATestOpensItsWelcomeScreenOverTheList)
{
    struct Case {
        const char* name;
        QStringList lessonIds;
        int activeLessonIndex;
    };
    // In the second case lesson 7 is missing from lessonIdList, so activeLessonIndex keeps its old
    // 0.
    const Case cases[] = {
        {"its place in the course", {u"2"_s, u"7"_s, u"8"_s}, 1},
        {"not in the course's list: the place stays", {u"2"_s, u"8"_s}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Constants::lessonIdList = c.lessonIds;
        Constants::activeLessonIndex = 0;
        // Set so the test can show that starting a test unblocks the keyboard.
        Constants::keyboardBlocked = true;
        open(LessonListCategory::test);
        fx.scheduler.advance(1000);
        // With a single row, indexes 1 and -1 open nothing.
        list->onLessonTapped(1);
        list->onLessonTapped(-1);
        EXPECT_EQ(topScreen(), u"gtlist"_s) << "no row there";
        list->onLessonTapped(0);
        EXPECT_EQ(topScreen(), u"WelcomeToSubLEssonScreen"_s);
        // The title is the lesson number, a dot and the name.
        EXPECT_EQ(Constants::currentLessonTitle, u"7. First test"_s);
        EXPECT_EQ(Constants::activeLessonIndex, c.activeLessonIndex);
        ASSERT_EQ(Constants::subLessonList.size(), 1U);
        EXPECT_EQ(Constants::subLessonList.front().serverId, u"S71"_s);
        EXPECT_FALSE(Constants::keyboardBlocked);
        EXPECT_EQ(Constants::navigationState, NavigationState::started_a_lesson_after_f10_f11);
        EXPECT_FALSE(list->keyboardHandlerAdded());
        // Restores the fixture's stack of list under lesson for the next case.
        fx.navigator.popUntil(lessonListRouteName);
        fx.navigator.push(Route::page(QString(), [] { return testing::LessonScreenStack::screen("lesson"); }));
    }
}

TEST_F(GameAndTestListTest, StartingAGameOpensItsPageWithoutSubLessons)
{
    // Filled in ahead of time so the test shows a game clears the sub-lesson list and index.
    Constants::subLessonList = {{.serverId = u"S1"_s}};
    Constants::currentSubLessonIndex = 3;
    open(LessonListCategory::games);
    list->onLessonTapped(0);
    EXPECT_EQ(topScreen(), u"CharacterFallingGame"_s);
    EXPECT_TRUE(Constants::subLessonList.empty());
    EXPECT_EQ(Constants::currentSubLessonIndex, 0);
    // 2 is lesson 8's place in the fixture's {2, 7, 8}.
    EXPECT_EQ(Constants::activeLessonIndex, 2);
    EXPECT_EQ(Constants::currentLessonTitle, u"8. Rain"_s);
}

TEST_F(GameAndTestListTest, RowsSayTheirNamesAndTheMenuButtonIsNamedASecondAfterItsFocusUnlessJustChosen)
{
    open(LessonListCategory::test);
    list->playLessonNameAudio(0);
    fx.scheduler.advance(100);
    EXPECT_EQ(fx.spokenTexts(), QStringList{u"7. First test"_s});

    list->moreOptionsFocused();
    // The menu name comes exactly 1000 ms after focus: at 999 ms nothing new is spoken.
    fx.scheduler.advance(999);
    EXPECT_EQ(fx.spokenTexts().size(), 1);
    fx.scheduler.advance(1);
    EXPECT_EQ(fx.spokenTexts().back(), u"More Options button"_s);

    // After a menu item is chosen, the next focus stays silent even after 1999 ms, and only the
    // focus after that is named.
    list->onPopupMenuItemSelected(u"Nothing"_s);
    list->moreOptionsFocused();
    fx.scheduler.advance(1999);
    EXPECT_EQ(fx.spokenTexts().size(), 2);
    list->moreOptionsFocused();
    fx.scheduler.advance(1000);
    EXPECT_EQ(fx.spokenTexts().size(), 3);
}

// The list is hidden from the screen reader, so it says itself why it shows no rows.
TEST_F(GameAndTestListTest, AListWithoutRowsSaysWhy)
{
    // Removing lesson 8 leaves the games list empty, which is spoken as "Lesson List is null".
    HomeRemoteDatasource::instance().database().execute(u"DELETE FROM lesson_table WHERE number = 8;"_s);
    open(LessonListCategory::games);
    fx.scheduler.advance(100);
    EXPECT_EQ(fx.spokenTexts(), QStringList{u"Lesson List is null"_s});
    fx.navigator.pop();

    // Without a stored course language the fetch fails, giving the failure state and "Something
    // went wrong".
    fx.stores.preferences.remove(u"current_course_language_client_release_2"_s);
    open(LessonListCategory::test);
    fx.scheduler.advance(100);
    EXPECT_EQ(fx.spokenTexts().back(), u"Something went wrong"_s);
    EXPECT_EQ(list->fetchDataFromServerState.value(), FetchDataFromServerState::failureRecord());
}

TEST_F(GameAndTestListTest, NothingRunsOnceTheListIsGone)
{
    open(LessonListCategory::test);
    list->moreOptionsFocused();
    list->onPopupMenuItemSelected(u"Nothing"_s);
    list->playLessonNameAudio(0);
    // The controller is destroyed with its speech and menu timers still pending. Afterwards
    // neither time passing nor a double F4 speaks or pops anything.
    list.reset();
    fx.scheduler.advance(5000);
    fx.keyboard.tap(f4Key);
    fx.keyboard.tap(f4Key);
    EXPECT_TRUE(fx.spokenTexts().isEmpty());
    EXPECT_FALSE(result.has_value());
}

}  // namespace
}  // namespace tavrinex
