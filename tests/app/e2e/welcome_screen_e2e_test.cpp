/*
 * Checks the welcome screen that opens when lesson 2 of the Hindi course is chosen from the list.
 * The screen plays the start tune, then the sub-lesson instruction, then a recording asking for
 * Enter, each on its own fake player. Enter then opens the character practice. Each player's bytes
 * are compared with the file extracted from the downloaded course content. The test finishes each
 * player by hand so that the next one starts.
 */
#include "application_end_to_end.h"
#include "core/util/keys/named_keys.h"
#include "home/presentation/view/base_screens/lesson_list_screen.h"
#include "home/presentation/view/lesson_list/lesson_row.h"
#include "home/presentation/view/lesson_list/lesson_rows_view.h"

using namespace tavrinex;
using namespace tavrinex::testing;

namespace {

using WelcomeScreenEndToEndTest = ApplicationEndToEndTest;

TEST_F(WelcomeScreenEndToEndTest, LessonTwoOfHindiPlaysTheTuneAndInstructionAndEnterOpensItsPractice)
{
    Application application(services, root);
    logInAndChooseHindi();
    LessonListScreen* list = nullptr;
    ASSERT_TRUE(runUntil([&] {
        list = dynamic_cast<LessonListScreen*>(application.navigator().topWidget());
        return list && list->rowsView() && QApplication::focusWidget() == list->rowsView()->row(0);
    }));

    press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list->rowsView()->row(1));
    // Players created from here on belong to the welcome screen; this count lets the test index
    // them as first, first + 1 and first + 3.
    const std::size_t first = players.players().size();
    press(Qt::Key_Return);
    // At least four new players must exist before the ones at offsets 0, 1 and 3 are read.
    ASSERT_TRUE(runUntil([&] { return players.players().size() >= first + 4; }));
    FakeAudioPlayer& tunePlayer = *players.players().at(first);
    FakeAudioPlayer& instructionPlayer = *players.players().at(first + 1);
    FakeAudioPlayer& pressEnterPlayer = *players.players().at(first + 3);
    ASSERT_TRUE(runUntil([&] { return !tunePlayer.playedBytes().empty(); }));
    const QByteArray tune = extractedFile({"sound_configurations", "audios"}, "sub_lesson_start.wav");
    ASSERT_FALSE(tune.isEmpty());
    EXPECT_EQ(tunePlayer.playedBytes().back(), tune);
    // Finishing the tune lets the screen move on to the instruction.
    tunePlayer.finishPlaying();

    ASSERT_TRUE(runUntil([&] { return !instructionPlayer.playedBytes().empty(); }));
    const QByteArray instruction =
        extractedFile({"sub_lessons", "audios", "instructions"}, "sub_lesson_instruction_1003.wav");
    ASSERT_FALSE(instruction.isEmpty());
    EXPECT_EQ(instructionPlayer.playedBytes().back(), instruction);
    // Finishing the instruction starts the recording that asks for Enter.
    instructionPlayer.finishPlaying();
    ASSERT_TRUE(runUntil([&] { return !pressEnterPlayer.playedBytes().empty(); }));
    EXPECT_EQ(pressEnterPlayer.playedBytes().back(),
              extractedFile({"characters", "audios", "translated"}, "character_1017.wav"));

    keyboard.tap(named_keys::enter.toString().toULongLong());
    ASSERT_TRUE(runUntil([&] { return application.navigator().topWidget()->objectName() == "CharacterPractice"; }));
    // The practice screen is pushed above the lesson list under a route with an empty name.
    EXPECT_EQ(application.navigator().routeNames(), QStringList({"Lesson list screen", ""}));
}

}  // namespace
