/*
 * Checks the practice controller built without position settings. The expected input is drawn in a
 * font chosen by that input and hidden while the success is shown. Wrong keys bring no position
 * hint, a dialog stays open until the spoken feedback ends, and a repetition's font arrives after
 * its opening record.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_without_kana_matra_practice_controller.h"

#include "practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

template <>
std::unique_ptr<CharacterWithoutKanaMatraPracticeController>
testing::PracticeLesson<CharacterWithoutKanaMatraPracticeController>::makeController()
{
    // Built from lesson and reinforcement settings only, with no position settings.
    return std::make_unique<CharacterWithoutKanaMatraPracticeController>(fx.services, fx.context, settings(),
                                                                        reinforcement());
}

namespace {

// Key code of the key that answers the "Enter" sub-task.
constexpr std::uint64_t enterKey = 4294967309;

using CharacterWithoutKanaMatraPracticeTest = testing::PracticeLesson<CharacterWithoutKanaMatraPracticeController>;

TEST_F(CharacterWithoutKanaMatraPracticeTest, InputIsDrawnInItsFontAndHiddenDuringTheSuccess)
{
    storeTask({u"Enter"_s, u"k"_s});
    start();
    // The named key "Enter" gets the SpecialKey font; the letter k later gets "all".
    EXPECT_EQ(state().extra.fontFamily, u"SpecialKey"_s);

    answer(enterKey);
    // Time runs in 50 ms steps, every sound and utterance ended, until the success view appears.
    for (int step = 0; step < 100 && !state().showSubTaskInfoSuccess; ++step) {
        fx.scheduler.advance(50);
        finishSpeaking();
        for (const auto& player : std::vector(fx.audioPlayers.players()))
            if (player->state() == PlayerState::playing)
                player->finishPlaying();
    }
    ASSERT_TRUE(state().showSubTaskInfoSuccess);
    EXPECT_EQ(state().extra.fontFamily, std::nullopt);

    hearEverything();
    EXPECT_EQ(state().subTask->expectedInput, u"k"_s);
    EXPECT_EQ(state().extra.fontFamily, u"all"_s);
}

TEST_F(CharacterWithoutKanaMatraPracticeTest, WrongKeysNeverTellThePosition)
{
    storeTask({u"k"_s});
    start();
    for (int wrong = 0; wrong < 4; ++wrong) {
        const auto spoken = fx.spokenTexts();
        answer(testing::letterA);
        fx.scheduler.advance(1000);
        finish(u"M/wrong.mp3"_s);
        // Five seconds is past the 4 s hint delay of the character practice, yet nothing is said.
        fx.scheduler.advance(5000);
        EXPECT_EQ(fx.spokenTexts(), spoken);
        EXPECT_EQ(plays(u"P/k-position.mp3"_s), 0);
    }
}

TEST_F(CharacterWithoutKanaMatraPracticeTest, MissingFeedbackRecordingClosesTheDialogWhenItsSpeechEnds)
{
    rightAudio = u"missing.mp3"_s;
    storeTask({u"k"_s, u"k"_s});
    start();
    answer(testing::letterK);
    // Zero rounds: no time passes, so the character's recording C/ka.mp3 is still playing and is
    // ended by hand.
    hearEverything(0);
    finish(u"C/ka.mp3"_s);
    fx.scheduler.advance(1000);
    ASSERT_TRUE(fx.dialogs.topDialog());
    fx.scheduler.advance(50);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    // Unlike the character practice, the dialog stays open while the spoken feedback lasts and
    // closes once it ends.
    EXPECT_TRUE(fx.dialogs.topDialog());
    fx.newestSpeech().finishSpeaking();
    fx.scheduler.runPending();
    EXPECT_FALSE(fx.dialogs.topDialog());
}

TEST_F(CharacterWithoutKanaMatraPracticeTest, RepetitionShowsItsMessageThenTheInputInItsFont)
{
    storeTask({u"Enter"_s}, true);
    start();
    const std::size_t before = shown.size();
    answer(enterKey);
    hearEverything();
    ASSERT_EQ(controller->reinforcementRepeatCount(), 1);
    // Searched only among states published after the key.
    const auto opening = std::find_if(shown.begin() + std::ptrdiff_t(before), shown.end(),
                                      [](const auto& s) { return s.extra.showReinforcementText; });
    ASSERT_NE(opening, shown.end());
    // The record that starts the run comes first, the font a moment after it.
    EXPECT_EQ(opening->extra.fontFamily, std::nullopt);
    EXPECT_EQ(state().extra.fontFamily, u"SpecialKey"_s);
    EXPECT_TRUE(state().extra.showReinforcementText);
    EXPECT_EQ(state().extra.reinforcementText, u"Once more"_s);
}

}  // namespace
}  // namespace tavrinex
