#include "lesson_end_to_end.h"
#include "core/util/content/content_file.h"
#include "core/util/keys/keycode_mapping.h"
#include "core/util/session/constant.h"
#include "core/util/session/lesson_flow_queries.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"
#include "support/event_loop_wait.h"

#include <QFile>

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class CharacterPracticeEndToEndTest : public LessonEndToEndTest {
protected:
    // The key a character is typed with, in the Hindi layout.
    static std::uint64_t keyFor(const char* character)
    {
        return KeyCodeMapping().keyCodeByLabel.value(QString::fromUtf8(character)).toULongLong();
    }
};

// The lesson is entered as its start would enter it and opened by its route (the welcome
// screen's own end-to-end test goes from the list to this lesson).
TEST_F(CharacterPracticeEndToEndTest, LessonTwoIsPractisedWithAPositionHintAndItsProgressIsStored)
{
    Application application(services, root);
    logInWithTheSampleAccount();
    ASSERT_TRUE(runUntil([&] { return application.navigator().routeNames() == QStringList({"Lesson list screen", ""}); }));
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    auto& list = *static_cast<LessonListScreen*>(application.navigator().topWidget());
    ASSERT_TRUE(runUntil([&] { return list.rowsView() && list.rowsView()->row(9); }));

    Constants::subLessonList = LessonFlowQueries::installed().fetchSubLessonList("HI", "1002");
    ASSERT_EQ(Constants::subLessonList.size(), 2U);
    Constants::currentSubLessonIndex = 0;
    Constants::activeLessonIndex = 1;
    Constants::currentLessonTitle = "2. मध्य पंक्ति के अक्षर";
    application.navigator().push(application.routes().generateRoute("LessonTypeName.CHARACTER_PRACTICE"));
    ASSERT_EQ(application.navigator().topWidget()->objectName(), "CharacterPractice");
    runFor(5000);

    // The second wrong key earns the position of "क".
    QFile position(toFileSystemPath(Constants::getCharacterPositionFilePath() + "position_1001.wav"));
    ASSERT_TRUE(position.open(QIODevice::ReadOnly));
    const QByteArray positionSound = position.readAll();
    tap(keyFor("र"));
    EXPECT_FALSE(played(positionSound));
    tap(keyFor("र"));
    EXPECT_TRUE(played(positionSound));

    // The reinforced task and its one repetition, then the second task.
    for (int run = 0; run < 2; ++run)
        for (const char* character : {"क", "र", "प", "त"})
            tap(keyFor(character));
    tap(keyFor("ि"));
    tap(keyFor("ो"));

    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget()->objectName() != "CharacterPractice"; }));
    // The finished sub-lesson is stored as completed and sent; the next welcome screen may
    // already have stored the lesson's next sub-lesson in its place.
    const auto sentCompleted = [&] {
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("1003") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(runUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT sublesson_id FROM user_progress_table WHERE lesson_id = '1002'");
    ASSERT_FALSE(rows.empty());
}

}  // namespace
