#include "application_end_to_end.h"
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

class CharacterPracticeEndToEndTest : public ApplicationEndToEndTest {
protected:
    // Lets the network, the workers and virtual time go on; every utterance and sound ends.
    bool runUntil(const std::function<bool()>& done)
    {
        return waitUntil([&] {
            runFor(20);
            return done();
        }, std::chrono::seconds(120));
    }
    void runFor(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            scheduler.advance(20);
            // Copies: an ending sound may start the next on a new player or engine.
            for (const auto& engine : std::vector(speech.engines()))
                if (engine->isSpeaking())
                    engine->finishSpeaking();
            for (const auto& player : std::vector(players.players()))
                if (player->state() == PlayerState::playing)
                    player->finishPlaying();
        }
    }
    bool played(const QByteArray& bytes) const
    {
        for (const auto& player : players.players())
            for (const QByteArray& sound : player->playedBytes())
                if (sound == bytes)
                    return true;
        return false;
    }
    // The key a character is typed with, in the Hindi layout.
    static std::uint64_t keyFor(const char* character)
    {
        return KeyCodeMapping().keyCodeByLabel.value(QString::fromUtf8(character)).toULongLong();
    }
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(10000);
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
