#include "lesson_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

const std::uint64_t enterKey = QString(named_keys::enter).toULongLong();
const std::uint64_t leftKey = QString(named_keys::arrowLeft).toULongLong();
const std::uint64_t rightKey = QString(named_keys::arrowRight).toULongLong();
const std::uint64_t upKey = QString(named_keys::arrowUp).toULongLong();
const std::uint64_t downKey = QString(named_keys::arrowDown).toULongLong();
const std::uint64_t controlKey = QString(named_keys::controlLeft).toULongLong();

class NavigationTestsEndToEndTest : public LessonEndToEndTest {
protected:
    // What the keys of `act` made heard, engine by engine in the order the engines were made.
    QStringList heardThrough(const std::function<void()>& act)
    {
        std::vector<qsizetype> before;
        for (const auto& engine : speech.engines())
            before.push_back(engine->spokenTexts().size());
        act();
        runFor(1000);
        QStringList heard;
        for (std::size_t at = 0; at < speech.engines().size(); ++at)
            heard += speech.engines()[at]->spokenTexts().mid(at < before.size() ? before[at] : 0);
        return heard;
    }
    QStringList heardAfter(std::uint64_t key)
    {
        return heardThrough([&] { keyboard.tap(key); });
    }
    // Control held through a key, then let go, as a learner moves by words.
    QStringList heardAfterControl(std::uint64_t key)
    {
        return heardThrough([&] {
            keyboard.press(controlKey);
            keyboard.tap(key);
            keyboard.release(controlKey);
        });
    }
    // Enter hands in the cursor's place; its success is heard.
    void answer() { tap(enterKey); }
};

TEST_F(NavigationTestsEndToEndTest, LessonTwelveIsAnsweredByMovingTheCursorToItsSummaryWithTheSubLessonsStored)
{
    Application application(services, root);
    logInAndChooseEnglishMarathi();
    ASSERT_NO_FATAL_FAILURE(openLessonFromTheList(application, 11, "CharacterNavigationTest"));
    EXPECT_EQ(Constants::currentLessonTitle, "12. फिरण्याची चाचणी");
    runFor(5000);

    // "cat and dog": the cursor taken one place too far (3 for 2), then by a word to "dog".
    EXPECT_EQ(heardAfter(rightKey), QStringList{"a"});
    EXPECT_EQ(heardAfter(rightKey), QStringList{"t"});
    EXPECT_EQ(heardAfter(rightKey), QStringList{"space"});
    answer();
    EXPECT_TRUE(heardAfterControl(rightKey).contains("dog"));
    EXPECT_EQ(heardAfter(leftKey), QStringList{"space"});
    EXPECT_EQ(heardAfter(rightKey), QStringList{"d"});
    answer();
    EXPECT_EQ(Constants::marksObtained, 1);
    EXPECT_EQ(Constants::totalAttempted, 2);

    // "red fox jumps high": by words to "jumps", back to "fox" and on again.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "WordNavigationTest"));
    EXPECT_TRUE(heardAfterControl(rightKey).contains("jumps"));
    EXPECT_TRUE(heardAfterControl(rightKey).contains("high"));
    EXPECT_TRUE(heardAfterControl(leftKey).contains("fox"));
    heardAfterControl(rightKey);
    answer();
    EXPECT_EQ(Constants::marksObtained, 2);

    // Three lines: Down to the second, Up to the first and Down again.
    ASSERT_NO_FATAL_FAILURE(enterTheTest(application, "LineNavigationTest"));
    EXPECT_EQ(heardAfter(downKey), QStringList{"second line"});
    EXPECT_EQ(heardAfter(upKey), QStringList{"first line"});
    EXPECT_EQ(heardAfter(downKey), QStringList{"second line"});
    answer();

    ASSERT_TRUE(hearUntil([&] { return focusedLabelText().startsWith("Test Score : "); }));
    EXPECT_EQ(Constants::marksObtained, 3);
    EXPECT_EQ(Constants::totalAttempted, 4);
    ASSERT_TRUE(hearUntil([&] { return !sentCompleted("3303").isEmpty(); }));
    EXPECT_EQ(sentCompleted("3301")["accuracy"].toDouble(), 50.0);
    EXPECT_FALSE(sentCompleted("3301")["lesson_completed"].toBool());
    EXPECT_EQ(sentCompleted("3302")["accuracy"].toDouble(), 100.0);
    EXPECT_TRUE(sentCompleted("3303")["lesson_completed"].toBool());
    EXPECT_EQ(sentCompleted("3303")["accuracy"].toDouble(), 100.0);
    const auto stored = HomeRemoteDatasource::instance().userProgressTable().select();
    for (const char* subLesson : {"3301", "3302"}) {
        SCOPED_TRACE(subLesson);
        EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const UserProgressTableData& row) {
            return row.sublesson_id == subLesson && row.lesson_id == "2012" && row.status == "completed";
        }));
    }
}

}  // namespace
