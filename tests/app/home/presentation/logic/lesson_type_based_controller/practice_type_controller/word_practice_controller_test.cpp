#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_controller.h"

#include "support/acquaintance_lesson.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t leftKey = 4294968066;

class WordPracticeTest : public testing::AcquaintanceLesson<WordPracticeController> {
protected:
    WordPracticeTest() { fx.chooseCourse(u"EN"_s); }

    const WordPracticeViewState& state() { return controller->viewState().value(); }
    TextBoxModel& box() { return controller->textBox(); }
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }

    // Each key typed and heard before the next.
    void type(const QString& keys)
    {
        for (const QChar key : keys) {
            fx.keyboard.tap(key.unicode());
            fx.scheduler.advance(200);
        }
    }
    void answer()
    {
        fx.keyboard.tap(enterKey);
        fx.scheduler.advance(100);
    }
};

TEST_F(WordPracticeTest, TheTypedWordIsJudgedAndTheBoxEmptiedAfterAWrongOne)
{
    storeSubTasks({u" cat "_s});
    start();
    type(u"cat"_s);
    EXPECT_EQ(box().text(), u"cat"_s);
    EXPECT_EQ(box().typedCharacters(), (QStringList{u"c"_s, u"a"_s, u"t"_s}));
    answer();
    throughFeedbackDialog();
    ASSERT_EQ(dialogs().back().isRightAnswer, std::optional(true));
    EXPECT_TRUE(box().typedCharacters().isEmpty());
    // The word stays in view through the success text.
    EXPECT_EQ(box().text(), u"cat"_s);
}

TEST_F(WordPracticeTest, TooManyWrongAnswersAskForHelpAndThenFreeTheKeyboardWithAnEmptyBox)
{
    for (const int limit : {3, 1}) {
        SCOPED_TRACE(limit);
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
        storeSubTasks({u"cat"_s});
        Constants::resetLessonSession();
        runTheLesson();
        Constants::humanHelpAttemptLimit = limit;
        start();
        std::vector<testing::LessonDialogKind> kinds;
        for (int attempt = 0; attempt < 4; ++attempt) {
            type(u"dog"_s);
            answer();
            for (int step = 0; step < 300 && !fx.dialogs.topDialog(); ++step)
                fx.scheduler.advance(10);
            ASSERT_TRUE(fx.dialogs.topDialog());
            kinds.push_back(fx.dialogs.topDialog()->kind);
            if (kinds.back() == testing::LessonDialogKind::tooManyAttempts) {
                // Closed otherwise than by "Ok" or Escape: the keyboard is still freed.
                fx.dialogs.closeTopDialog(attempt % 2 == 0);
                EXPECT_TRUE(Constants::keyboardBlocked);
                fx.scheduler.advance(999);
                EXPECT_TRUE(Constants::keyboardBlocked);
                fx.scheduler.advance(1);
            } else {
                throughFeedbackDialog();
            }
            EXPECT_FALSE(Constants::keyboardBlocked);
            EXPECT_TRUE(box().text().isEmpty());
            EXPECT_TRUE(box().typedCharacters().isEmpty());
        }
        using K = testing::LessonDialogKind;
        const std::vector<K> expected = limit == 3
                                            ? std::vector<K>{K::rightWrong, K::rightWrong, K::tooManyAttempts, K::tooManyAttempts}
                                            : std::vector<K>(4, K::tooManyAttempts);
        EXPECT_EQ(kinds, expected);
        controller->disposeAudioObject();
    }
}

TEST_F(WordPracticeTest, TypedAndRemovedCharactersAreHeard)
{
    storeSubTasks({u"cat"_s});
    start();
    const auto before = fx.spokenTexts().size();
    type(u"ab"_s);
    fx.keyboard.tap(backspaceKey);
    fx.scheduler.advance(200);
    EXPECT_EQ(box().text(), u"a"_s);
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"a"_s, u"b"_s, u"b"_s}));
    // A removed character is spoken slowly at the normal pitch.
    EXPECT_EQ(fx.speech.engines().back()->rate(), 0.3);
    EXPECT_EQ(fx.speech.engines().back()->pitch(), 1.0);
}

TEST_F(WordPracticeTest, LeftSaysTheCharacterAfterTheCursorAndBeepsOnceAtTheStartAgain)
{
    storeSubTasks({u"cat"_s});
    start();
    type(u"ab"_s);
    const auto before = fx.spokenTexts().size();
    for (int press = 0; press < 3; ++press) {
        fx.keyboard.tap(leftKey);
        fx.scheduler.advance(200);
    }
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"b"_s, u"a"_s}));
    fx.scheduler.advance(100);
    const auto beep = fx.audioPlayers.players();
    bool beeped = false;
    for (const auto& player : beep)
        beeped = beeped || player->playedAssets().contains(u"sound/beep.mp3"_s);
    EXPECT_TRUE(beeped);
}

TEST_F(WordPracticeTest, F7SpellsTheExpectedWordAndThenEachOfItsCharacters)
{
    storeSubTasks({u" cat "_s});
    start();
    const auto before = fx.spokenTexts().size();
    fx.keyboard.tap(4294969351);
    finishSpeech();
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"cat"_s, u"c"_s, u"a"_s, u"t"_s}));
    // F7 is never an answer.
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(WordPracticeTest, EnterWithNothingLoadedLeavesTheKeyboardFree)
{
    fx.runSubLessons({u"S-without-tasks"_s});
    start();
    ASSERT_FALSE(state().loadedOk);
    answer();
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_FALSE(Constants::evaluationInProgress);
}

TEST_F(WordPracticeTest, ACharacterTypedDuringASpokenSuccessStillLetsTheNextSubTaskStartOnce)
{
    testing::StoredTask task{.instruction = u"Type the words"_s};
    task.subTasks.push_back({.expectedInput = u"a"_s, .instruction = u"First word"_s, .infoSuccess = u"Well done"_s});
    task.subTasks.push_back({.expectedInput = u"b"_s, .instruction = u"Second word"_s});
    fx.storeTasks(u"S1"_s, {task});
    start();
    type(u"a"_s);
    answer();
    throughFeedbackDialog();
    // The success text is being spoken; a letter without a recording overtakes it.
    fx.scheduler.advance(60);
    ASSERT_TRUE(fx.newestSpeech().isSpeaking());
    ASSERT_EQ(fx.newestSpeech().spokenTexts(), QStringList{u"Well done"_s});
    fx.keyboard.press('x');
    finishSpeech();
    fx.keyboard.release('x');
    finishSpeech();
    ASSERT_TRUE(state().subTask);
    EXPECT_EQ(state().subTask->expectedInput, u"b"_s);
    EXPECT_EQ(fx.spokenTexts().count(u"Second word"_s), 1);
}

}  // namespace
}  // namespace tavrinex
