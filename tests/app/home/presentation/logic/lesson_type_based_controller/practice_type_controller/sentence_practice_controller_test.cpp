/*
 * Drives a SentencePracticeController through the shared PracticeLesson fixture with a fake
 * keyboard and a stepped scheduler. It checks how a typed sentence is judged, what the text box
 * holds while the success audio plays, and that restarting the instructions stops the players. It
 * also checks which key events the handler reports as consumed in each course. Each test stores
 * sub-tasks with store, calls start, then types with type and answers with Enter. judgedRight
 * wraps that sequence and returns the verdict of the newest dialog request.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/sentence_practice_controller.h"

#include "practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

// Lets the generic PracticeLesson fixture build this controller from the fixture's services,
// context and settings; the consumption test calls it again to rebuild after switching course.
template <>
std::unique_ptr<SentencePracticeController> testing::PracticeLesson<SentencePracticeController>::makeController()
{
    return std::make_unique<SentencePracticeController>(fx.services, fx.context, settings());
}

namespace {

// Key values fed to the fake keyboard: shiftKey is held around capitals in type, enterKey answers,
// and f3Key and f1Key are used only in the instruction and consumption tests.
constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t shiftKey = 8589934850;
constexpr std::uint64_t f1Key = 4294969345;
constexpr std::uint64_t f3Key = 4294969347;

// Every test starts in course EN; a test that needs another course switches with chooseCourse and
// rebuilds the controller.
class SentencePracticeTest : public testing::PracticeLesson<SentencePracticeController> {
protected:
    SentencePracticeTest() { fx.chooseCourse(u"EN"_s); }

    // Stores one task under S1 with one sub-task per sentence, in the given order. All sub-tasks
    // share the same instruction, audio and success text, so they differ only in the expected
    // input.
    void store(const QStringList& sentences)
    {
        testing::StoredTask task{.instruction = u"Type the sentences"_s, .instructionAudio = u"task.mp3"_s};
        for (const QString& sentence : sentences)
            task.subTasks.push_back({.expectedInput = sentence,
                                     .instruction = u"Type it"_s,
                                     .instructionAudio = u"sentence.mp3"_s,
                                     .infoSuccess = u"Good"_s,
                                     .infoSuccessAudio = u"good.mp3"_s});
        fx.storeTasks(u"S1"_s, {task});
    }
    // Types text as the learner does, capitals with Shift held.
    void type(const QString& text)
    {
        // Each character is tapped as its lowercase code, so an uppercase letter can only come out
        // through the held Shift; the closing 100 ms lets the controller take the last key before
        // the caller answers.
        for (const QChar character : text) {
            const bool capital = character.isUpper();
            if (capital)
                fx.keyboard.press(shiftKey);
            fx.keyboard.tap(character.toLower().unicode());
            if (capital)
                fx.keyboard.release(shiftKey);
        }
        fx.scheduler.advance(100);
    }
    // The verdict on the typed text, its dialog heard.
    bool judgedRight(const QString& text)
    {
        type(text);
        // The count before Enter lets the expectation demand exactly one new feedback dialog
        // within the 1100 ms the test waits.
        const std::size_t before = dialogs().size();
        answer(enterKey);
        fx.scheduler.advance(1100);
        EXPECT_EQ(dialogs().size(), before + 1) << text.toStdString();
        // An empty dialog list gives false instead of reading back() of nothing; the expectation
        // above already reports the missing dialog.
        const bool right = !dialogs().empty() && dialogs().back().isRightAnswer == true;
        // Plays out all pending audio so the next attempt starts with the controller ready for
        // input again.
        hearEverything();
        return right;
    }
};

TEST_F(SentencePracticeTest, OnlyTheExactTextAnswersTheSentence)
{
    const std::pair<QString, bool> typed[] = {
        {u"a sad lad asks dad"_s, false},   // the full stop missing
        {u"a sad  lad asks dad."_s, false}, // a doubled blank
        {u"A sad lad asks dad."_s, false},  // another letter case
        {u"a sad lad asks dad. "_s, false}, // a trailing blank
        {u"a sad lad asks dad."_s, true},
    };
    // Blanks around the expected sentence are its own, not the learner's.
    store({u" a sad lad asks dad. "_s});
    // Raised so that the four wrong attempts in a row stay under the limit and the loop reaches
    // the exact text on the same sub-task.
    Constants::humanHelpAttemptLimit = 10;
    start();
    // Cases run in order on one sub-task: the wrong ones do not advance it, so the last, exact
    // text is still judged against the same sentence.
    for (const auto& [text, right] : typed)
        EXPECT_EQ(judgedRight(text), right) << text.toStdString();
}

TEST_F(SentencePracticeTest, AKeyNameIsMetOnlyByItsTextAndTheBoxIsEmptyWhileTheSuccessPlays)
{
    // The first sub-task expects the literal word Enter: pressing the Enter key on an empty box
    // must be wrong, while typing the five letters and then Enter must be right.
    store({u"Enter"_s, u"all fall"_s});
    start();
    // Enter on an empty box is not the text "Enter".
    EXPECT_FALSE(judgedRight(QString()));
    type(u"Enter"_s);
    answer(enterKey);
    // Steps in 50 ms slices, at most 200 times, finishing the right-answer message whenever it
    // plays, until the sub-task's success audio starts.
    for (int step = 0; step < 200 && !playing(u"I/good.mp3"_s); ++step) {
        fx.scheduler.advance(50);
        if (testing::FakeAudioPlayer* message = playing(u"M/right.mp3"_s))
            message->finishPlaying();
    }
    ASSERT_NE(playing(u"I/good.mp3"_s), nullptr);
    EXPECT_TRUE(controller->textBox().text().isEmpty());
    EXPECT_TRUE(controller->textBox().typedCharacters().isEmpty());
    finish(u"I/good.mp3"_s);
    hearEverything();
    // Once all audio has been heard, the second sentence is the current sub-task.
    ASSERT_EQ(state().subTask->expectedInput, u"all fall"_s);
}

TEST_F(SentencePracticeTest, TheInstructionsStartAgainWithBothPlayersStopped)
{
    store({u"all fall"_s});
    start();
    // F3 and 400 ms lead into the task audio; finishing it starts the sentence audio, whose player
    // is kept to be checked after the direct call below.
    fx.keyboard.tap(f3Key);
    fx.scheduler.advance(400);
    finish(u"T/task.mp3"_s);
    testing::FakeAudioPlayer* sentence = playing(u"S/sentence.mp3"_s);
    ASSERT_NE(sentence, nullptr);
    // As the idle reminder's follow-up starts them, no key having cut the sentence first.
    controller->playTaskAndSubTaskAudio();
    // Restarting the instructions must have stopped the sentence player, which was still playing.
    EXPECT_EQ(sentence->state(), PlayerState::stopped);
}

TEST_F(SentencePracticeTest, InTheEnglishCoursesKeysThatReachTheEndOfTheHandlerAreLeftUnconsumed)
{
    store({u"all fall"_s});
    const KeyEvent letterDown{.type = KeyEvent::Type::Down, .logicalKey = 'a', .label = u"a"_s};
    const KeyEvent letterRepeat{.type = KeyEvent::Type::Down, .repeat = true, .logicalKey = 'a', .label = u"a"_s};
    const KeyEvent enterDown{.type = KeyEvent::Type::Down, .logicalKey = enterKey, .label = u"Enter"_s};
    const KeyEvent letterUp{.type = KeyEvent::Type::Up, .logicalKey = 'a', .label = u"a"_s};
    const KeyEvent f1Up{.type = KeyEvent::Type::Up, .logicalKey = f1Key, .label = u"F1"_s};
    struct Case {
        QString course;
        std::vector<bool> consumed;  // letter down, repeat, Enter down, letter up, F1 up
    };
    // EN_MR, EN and EN_HI leave the repeat, Enter down and letter up unconsumed; HI and EN_KN
    // consume all five. Letter down and F1 up are consumed in every course listed.
    const Case cases[] = {
        {u"EN_MR"_s, {true, false, false, false, true}},
        {u"EN"_s, {true, false, false, false, true}},
        {u"EN_HI"_s, {true, false, false, false, true}},
        {u"HI"_s, {true, true, true, true, true}},
        {u"EN_KN"_s, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course.toStdString());
        fx.chooseCourse(c.course);
        // Rebuilt for each case so the controller sees the course chosen just before; reset
        // afterwards so the next case starts from nothing.
        controller = makeController();
        std::vector<bool> consumed;
        for (const KeyEvent& event : {letterDown, letterRepeat, enterDown, letterUp})
            consumed.push_back(controller->onKeyPressedByUser(event));
        // F1 opens the help keys: stopped early.
        consumed.push_back(controller->onKeyPressedByUser(f1Up));
        EXPECT_EQ(consumed, c.consumed);
        controller.reset();
    }
}

}  // namespace
}  // namespace tavrinex
