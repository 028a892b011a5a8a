/*
 * Drives CharacterAcquaintanceController through the AcquaintanceLesson fixture: sub-tasks are
 * stored in the task tables, the lesson is started, keys are tapped on a fake keyboard with
 * virtual time advanced, and then the view state and dialog requests are checked. A key is judged
 * only 100 ms after its release, so release() pairs each tap with that advance.
 * throughFeedbackDialog and finishSpeech move past the feedback dialog and the spoken key name,
 * after which the next sub-task becomes current. The cases cover the spelling of the expected
 * input, the Space picture, the home-row answer, and keys that have no label or whose name is cut
 * off.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_acquaintance_controller.h"

#include "support/acquaintance_lesson.h"
#include "core/util/keys/named_keys.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Key codes as the fake keyboard sends them; character keys use their character code, as 'q' and
// 'f' do below.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t spaceKey = 32;

class CharacterAcquaintanceTest : public testing::AcquaintanceLesson<CharacterAcquaintanceController> {
protected:
    // The current view state; tests call this again after each step instead of keeping a copy.
    const CharacterAcquaintanceViewState& state() { return controller->viewState().value(); }
    // All dialog requests so far, in order; the tests compare sizes before and after a step to
    // count the new ones.
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }
    // A key released and judged after its 100 ms.
    void release(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        fx.scheduler.advance(100);
    }
};

TEST_F(CharacterAcquaintanceTest, EnterIsAcceptedHoweverTheInputSpellsIt)
{
    for (const QString& input : {u" Enter "_s, u"ENTER"_s}) {
        SCOPED_TRACE(input.toStdString());
        // Both tables are emptied on each pass so that the sub-tasks of the previous spelling are
        // not read again.
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
        storeSubTasks({input, u"Space"_s});
        // The session is reset and the lesson run again so that the second spelling starts the
        // same way as the first.
        Constants::resetLessonSession();
        runTheLesson();
        start();
        // " Enter " has the Enter picture, "ENTER" none: the label table does not know it.
        EXPECT_EQ(state().extra.keyGlyph.has_value(), input == u" Enter "_s);
        const auto before = dialogs().size();

        release(enterKey);
        throughFeedbackDialog();
        ASSERT_EQ(dialogs().size(), before + 1);
        // Both spellings are judged right, so judging ignores surrounding spaces and letter case
        // even where the picture does not.
        EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
        EXPECT_TRUE(state().showSubTaskInfoSuccess);
        // Releases the audio before the next pass stores its sub-tasks.
        controller->disposeAudioObject();
    }
}

TEST_F(CharacterAcquaintanceTest, SpaceShowsItsPictureThenItsGlyphOnSuccess)
{
    storeSubTasks({u"Space"_s, u"Enter"_s});
    start();
    // Before success the Space sub-task sets its picture flag; after success the flag clears and
    // the glyph becomes a single space, both in the SpecialKey font.
    EXPECT_TRUE(state().extra.isSpaceKey);
    EXPECT_EQ(state().extra.fontFamily, u"SpecialKey"_s);

    release(spaceKey);
    throughFeedbackDialog();
    ASSERT_TRUE(state().showSubTaskInfoSuccess);
    EXPECT_FALSE(state().extra.isSpaceKey);
    EXPECT_EQ(state().extra.keyGlyph, u" "_s);
    EXPECT_EQ(state().extra.fontFamily, u"SpecialKey"_s);

    finishSpeech();
    // The next sub-task's picture.
    EXPECT_EQ(state().subTask->expectedInput, u"Enter"_s);
    // Once the name has been spoken, Enter is the current sub-task and its glyph is the one
    // keyPicture gives Enter.
    EXPECT_EQ(state().extra.keyGlyph, u"Â"_s);
}

TEST_F(CharacterAcquaintanceTest, HomeRowAnswerTakesAnyHomeRowKeyAndNeverCountsAWrongOne)
{
    storeSubTasks({u"Any(list_of_home_row_key)"_s, u"Enter"_s});
    start();
    EXPECT_EQ(state().extra.keyGlyph, std::nullopt);
    EXPECT_EQ(state().extra.fontFamily, u"all"_s);

    // Four wrong keys each get a right/wrong dialog judged false, yet wrongAttemptCount stays 0
    // for the home-row answer.
    for (int attempt = 0; attempt < 4; ++attempt) {
        release('q');
        throughFeedbackDialog();
        EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(false));
        EXPECT_EQ(dialogs().back().kind, testing::LessonDialogKind::rightWrong);
    }
    EXPECT_EQ(controller->wrongAttemptCount(), 0);

    // 'f' (code 102) is accepted as a home-row key.
    release('f');
    throughFeedbackDialog();
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
}

// The right dialog follows the key's name; it must come however the name ends.
TEST_F(CharacterAcquaintanceTest, RightKeyReachesItsDialogWithoutALabelOrWhenItsNameIsCut)
{
    // The grave accent has no label in a Hindi course, so there is nothing to say.
    storeSubTasks({u"`"_s, u"Enter"_s, u"Space"_s});
    start();
    // 96 is the grave accent's code; it is judged right and gets its dialog even though no name is
    // spoken for it.
    release(96);
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().size(), 1U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    finishSpeech();
    ASSERT_EQ(state().subTask->expectedInput, u"Enter"_s);

    // Enter's name is being spoken when another key cuts it.
    release(enterKey);
    // Another 100 ms after the judgement leaves Enter's name still being spoken, because the fake
    // engine speaks until it is told to finish.
    fx.scheduler.advance(100);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    // Tapping 'x' during that speech cuts the name; exactly one new dialog must still come, judged
    // right.
    fx.keyboard.tap('x');
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().size(), 2U);
    EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    finishSpeech();
    EXPECT_EQ(state().subTask->expectedInput, u"Space"_s);
}

}  // namespace
}  // namespace tavrinex
