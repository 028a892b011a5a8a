#include "application_end_to_end.h"
#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/named_keys.h"
#include "core/util/routing/lesson_screens.h"
#include "core/util/session/constant.h"
#include "home/data/datasource/remote_datasource.h"
#include "home/presentation/logic/parent_controllers/font_color_theme_controller.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

class WelcomeScreenEndToEndTest : public ApplicationEndToEndTest {
protected:
    // What a lesson start does for the lesson at this position of the list: its sub-lessons
    // from where it resumes, and its welcome screen over the list.
    void startLesson(Application& application, int position)
    {
        const LessonTableData lesson = Constants::listOfLessonTableData.at(std::size_t(position));
        Constants::subLessonList = HomeRemoteDatasource::instance().getSubLessonsDetailsById("HI", lesson.serverId);
        Constants::currentSubLessonIndex = CommonFunctionUtil::shared().getCurrentLessonSublessonIndex(lesson.serverId);
        Constants::activeLessonIndex = position;
        Constants::currentLessonTitle = QString::number(lesson.number) + ". " + lesson.name;
        Constants::keyboardBlocked = false;
        application.navigator().push(LessonScreens::buildWelcomeScreenForLessonStart(*context));
    }

    FontColorThemeController theme;
    // The lesson flow's screens are built in a context over the application's navigator.
    std::optional<ScreenContext> context;
};

TEST_F(WelcomeScreenEndToEndTest, LessonTwoOfHindiPlaysTheTuneAndInstructionAndEnterOpensItsPractice)
{
    Application application(services, root);
    context.emplace(ScreenContext{services, application.navigator(), theme});
    logInAndChooseHindi();
    ASSERT_TRUE(runUntil([&] {
        auto* list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
        return list && list->rowsView() && list->rowsView()->row(1);
    }));

    const std::size_t first = players.players().size();
    startLesson(application, 1);
    FakeAudioPlayer& tunePlayer = *players.players().at(first);
    FakeAudioPlayer& instructionPlayer = *players.players().at(first + 1);
    FakeAudioPlayer& pressEnterPlayer = *players.players().at(first + 3);
    ASSERT_TRUE(runUntil([&] { return !tunePlayer.playedBytes().empty(); }));
    const QByteArray tune = extractedFile({"sound_configurations", "audios"}, "sub_lesson_start.wav");
    ASSERT_FALSE(tune.isEmpty());
    EXPECT_EQ(tunePlayer.playedBytes().back(), tune);
    tunePlayer.finishPlaying();

    ASSERT_TRUE(runUntil([&] { return !instructionPlayer.playedBytes().empty(); }));
    const QByteArray instruction =
        extractedFile({"sub_lessons", "audios", "instructions"}, "sub_lesson_instruction_1003.wav");
    ASSERT_FALSE(instruction.isEmpty());
    EXPECT_EQ(instructionPlayer.playedBytes().back(), instruction);
    instructionPlayer.finishPlaying();
    ASSERT_TRUE(runUntil([&] { return !pressEnterPlayer.playedBytes().empty(); }));
    EXPECT_EQ(pressEnterPlayer.playedBytes().back(),
              extractedFile({"characters", "audios", "translated"}, "character_1017.wav"));

    keyboard.tap(named_keys::enter.toString().toULongLong());
    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget()->objectName() == "CharacterPractice"; }));
    EXPECT_EQ(application.navigator().routeNames(), QStringList({"Lesson list screen", ""}));
}

}  // namespace
