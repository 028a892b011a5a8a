#include "application_end_to_end.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class CharacterPracticeEndToEndTest : public ApplicationEndToEndTest {
protected:
    void tap(std::uint64_t key)
    {
        keyboard.tap(key);
        runFor(10000);
    }
};

TEST_F(CharacterPracticeEndToEndTest, LessonTwoIsPractisedWithAPositionHintAndItsProgressIsStored)
{
    Application application(services, root);
    logInAndChooseHindi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 1, "CharacterPractice"));
    ASSERT_EQ(Constants::subLessonList.size(), 2U);
    runFor(5000);

    // The second wrong key earns the position of "क".
    const QByteArray positionSound = fileAt(Constants::getCharacterPositionFilePath() + "position_1001.wav");
    ASSERT_FALSE(positionSound.isEmpty());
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

    ASSERT_TRUE(hearUntil([&] { return application.navigator().topWidget()->objectName() != "CharacterPractice"; }));
    // The finished sub-lesson is stored as completed and sent; the next welcome screen may
    // already have stored the lesson's next sub-lesson in its place.
    const auto sentCompleted = [&] {
        for (const auto& request : server.requests("POST", "user_progress_trackings"))
            if (request.body.find("1003") != std::string::npos && request.body.find("completed") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(hearUntil(sentCompleted));
    const auto rows = HomeRemoteDatasource::instance().database().query(
        "SELECT sublesson_id FROM user_progress_table WHERE lesson_id = '1002'");
    ASSERT_FALSE(rows.empty());
}

}  // namespace
