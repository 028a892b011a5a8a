/*
 * Checks the games list screen for a course with two stored game lessons. The fixture chooses the
 * HI course and inserts lessons 8 and 9 into both the lesson table and the other-master games
 * table. It then builds and focuses the screen. The tests check that focus starts on the title and
 * moves to the first row after pending work runs. They also check that speech comes only from the
 * screen after 100 ms, and that Down wraps from the last row to the first.
 */
#include "home/presentation/view/base_screens/game_and_test_type_lesson_list_screen.h"

#include "core/database/tables/lesson_table.h"
#include "core/database/tables/othermaster_games_table.h"
#include "core/util/dialogs/announcement_field.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/game_and_test_list/game_and_test_lesson_rows.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "support/accessibility_probe.h"
#include "support/lesson_fixture.h"
#include "support/qstring_printer.h"
#include "support/table_rows.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The games list of a course with two game lessons, as F10 opens it.
class GameAndTestListScreenTest : public ::testing::Test {
protected:
    GameAndTestListScreenTest()
    {
        fx.chooseCourse(u"HI"_s);
        auto& database = HomeRemoteDatasource::instance().database();
        // Each game needs a lesson row and a games row with the same server id and course.
        for (const auto& [id, number, name] : {std::tuple{"8", 8, "Rain"}, {"9", 9, "Words"}}) {
            testing::insertRow<LessonTable>(database, {{"server_id", id},
                                                       {"number", number},
                                                       {"name", name},
                                                       {"name_audio", "null"},
                                                       {"course_language_id", "HI"}});
            testing::insertRow<OtherMasterGamesTable>(database, {{"server_id", id}, {"number", QString::number(number)},
                                                                 {"game_id", id}, {"course_language_id", "HI"}});
        }
        screen = std::make_unique<GameAndTestTypeLessonListScreen>(fx.context, LessonListCategory::games);
        testing::showActive(*screen);
        // Focusing the screen gives focus to its title field, before any scheduled work runs.
        screen->setFocus();
    }

    testing::LessonFixture fx;
    std::unique_ptr<GameAndTestTypeLessonListScreen> screen;
};

TEST_F(GameAndTestListScreenTest, OpensOnItsTitleThenTheFirstRowAndNothingReachesTheScreenReader)
{
    EXPECT_EQ(QApplication::focusWidget(), screen->findChild<AnnouncementField*>());
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    EXPECT_EQ(testing::namesInAccessibleTree(*screen), QStringList());
    EXPECT_TRUE(screen->moreOptionsButton()->isVisibleTo(screen.get()));
    ASSERT_NE(screen->rows(), nullptr);
    EXPECT_EQ(screen->rows()->rowCount(), 2);

    // Running pending work moves focus from the title to the first row.
    fx.scheduler.runPending();
    EXPECT_EQ(QApplication::focusWidget(), screen->rows()->row(0));
    EXPECT_EQ(testing::focusedElement(), testing::silentFocus);
    // The row's speech is heard only once the virtual clock advances 100 ms; "8. Rain" joins the
    // number and the name.
    fx.scheduler.advance(100);
    EXPECT_EQ(fx.spokenTexts(), QStringList{u"8. Rain"_s});
}

TEST_F(GameAndTestListScreenTest, DownPastTheLastRowReturnsToTheFirst)
{
    fx.scheduler.runPending();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), screen->rows()->row(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down from row 1, the last of two, returns to row 0.
    EXPECT_EQ(QApplication::focusWidget(), screen->rows()->row(0));
    fx.scheduler.advance(100);
    EXPECT_EQ(fx.spokenTexts().back(), u"8. Rain"_s);
}

}  // namespace
}  // namespace tavrinex
