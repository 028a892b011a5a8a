/*
 * Tests four acquaintance controllers for text keys (character editing, character navigation,
 * navigation and word navigation) on a shared lesson base. Each test stores sub-tasks, starts a
 * controller, taps keys on the test keyboard and moves virtual time with the scheduler. It then
 * checks the dialogs requested, the texts spoken and the language of the engine that spoke them,
 * the keyboard block flag and the saved progress. Tests that run more than one controller call
 * Constants::resetLessonSession and runTheLesson before each, so the lesson's global state starts
 * over. The destructor clears the welcome-screen builder that one test installs.
 */
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_editing_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/character_navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/navigation_acquaintance_controller.h"
#include "home/presentation/logic/lesson_type_based_controller/acquaintance_type_controller/word_navigation_acquaintance_controller.h"

#include "core/database/tables/sub_lesson_table.h"
#include "support/acquaintance_lesson.h"
#include "support/table_rows.h"
#include "support/event_loop_wait.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t tabKey = 4294967305;
constexpr std::uint64_t leftArrowKey = 4294968066;
constexpr std::uint64_t f4Key = 4294969348;
constexpr std::uint64_t controlLeftKey = 8589934848;
constexpr std::uint64_t controlRightKey = 8589934849;

class TextAcquaintanceTest : public testing::AcquaintanceLesson<TextAcquaintanceController> {
protected:
    // The builder installed in the third test captures a local vector by reference, so it must not
    // outlive the test body.
    ~TextAcquaintanceTest() override { LessonScreens::setWelcomeScreenBuilder({}); }

    // A copy of every request so far, oldest first; tests compare its size before and after a key
    // to count new dialogs.
    std::vector<testing::LessonDialogRequest> dialogs() const { return fx.dialogs.requests(); }
    // A key released and judged after its 100 ms.
    void release(std::uint64_t key)
    {
        fx.keyboard.tap(key);
        // Exactly 100 ms, so a test can check right after this call that the judgement has blocked
        // the keyboard, as the first test does.
        fx.scheduler.advance(100);
    }
    // The language of the engine that spoke text last; empty when none did.
    QString voiceOf(const QString& text) const
    {
        const auto& engines = fx.speech.engines();
        // Walks from the newest engine back, so when two engines spoke the same text the later
        // one's language wins.
        for (auto engine = engines.rbegin(); engine != engines.rend(); ++engine)
            if ((*engine)->spokenTexts().contains(text))
                return (*engine)->language();
        return {};
    }
    // Until one more dialog has been opened and closed again; the navigation acquaintance closes
    // a feedback without a message at once.
    void throughNextDialog()
    {
        const auto before = dialogs().size();
        // At most 1000 steps of 10 ms, which is 10 s of virtual time. Stepping goes on while no
        // new request has come or a dialog is still open, and each step ends any speech so a
        // dialog that waits for it can close.
        for (int step = 0; step < 1000 && (dialogs().size() == before || fx.dialogs.topDialog()); ++step) {
            fx.scheduler.advance(10);
            finishSpeaking();
        }
        ASSERT_GT(dialogs().size(), before);
        ASSERT_FALSE(fx.dialogs.topDialog());
    }
    // A right answer is a rightWrong dialog whose flag is set and true; an unset optional fails
    // the second check too.
    void rightAnswer(const testing::LessonDialogRequest& request) const
    {
        EXPECT_EQ(request.kind, testing::LessonDialogKind::rightWrong);
        EXPECT_EQ(request.isRightAnswer, std::optional(true));
    }
};

// Every type confirms a right key 3 s after judging it (2 s, then the dialog's 1 s), however
// its sound goes; a key during the wait neither hastens nor stops that.
TEST_F(TextAcquaintanceTest, ARightKeyIsConfirmedAFixedThreeSecondsAfterItsJudgement)
{
    // One starter per controller; the index given to SCOPED_TRACE names the failing one, 0 to 3 in
    // this order.
    const std::vector<std::function<void()>> types{
        [this] { start<CharacterEditingAcquaintanceController>(); },
        [this] { start<CharacterNavigationAcquaintanceController>(); },
        [this] { start<NavigationAcquaintanceController>(); },
        [this] { start<WordNavigationAcquaintanceController>(); },
    };
    // Stored once. Every pass resets the session, so each controller begins again at Backspace
    // with Tab next.
    storeSubTasks({u"Backspace"_s, u"Tab"_s});
    for (std::size_t type = 0; type < types.size(); ++type) {
        SCOPED_TRACE(type);
        Constants::resetLessonSession();
        runTheLesson();
        types[type]();
        const auto before = dialogs().size();
        release(backspaceKey);
        // Judged at the end of the 100 ms, so the keyboard is already blocked.
        ASSERT_TRUE(Constants::keyboardBlocked);
        fx.scheduler.advance(1000);
        // Cuts the key's name and would be an answer if the keyboard were free.
        release(tabKey);
        // Judged at 0, then 1000 ms, Tab's 100 ms and 1899 ms make 2999 ms with no new dialog; the
        // next 1 ms reaches 3000 ms and brings it.
        fx.scheduler.advance(1899);
        EXPECT_EQ(dialogs().size(), before);
        fx.scheduler.advance(1);
        ASSERT_EQ(dialogs().size(), before + 1);
        rightAnswer(dialogs().back());
        // Up to 10 s in 10 ms steps, ending speech each step, until the confirmation dialog
        // closes.
        for (int step = 0; step < 1000 && fx.dialogs.topDialog(); ++step) {
            fx.scheduler.advance(10);
            finishSpeaking();
        }
        finishSpeech();
        // The record has moved on to Tab, and the count below is still one more, so the Tab tapped
        // during the wait was never judged.
        EXPECT_EQ(controller->record().subTask->expectedInput, u"Tab"_s);
        EXPECT_EQ(dialogs().size(), before + 1);
        // Releases this controller's audio before the next pass starts another controller.
        controller->disposeAudioObject();
    }
}

TEST_F(TextAcquaintanceTest, TheEditingKeysSpeakInTheCourseVoiceExceptTheSilentArrows)
{
    // A course whose translated key names are spoken in the hi-IN voice, as the first check shows.
    fx.chooseCourse(u"EN_HI"_s);
    // The third sub-task lets the test see that the silent left arrow still led on.
    storeSubTasks({u"Backspace"_s, u"LeftArrow"_s, u"Backspace"_s});
    OtherMasterCharactersTableData backspace{};
    backspace.englishCharacter = u"Backspace"_s;
    backspace.translatedCharacter = u"बैकस्पेस"_s;
    // With "null" as its audio the translated name is spoken, which lets voiceOf find it.
    backspace.translatedAudio = u"null"_s;
    Constants::otherMasterCharactersTableData = {backspace};
    start<CharacterEditingAcquaintanceController>();

    release(backspaceKey);
    // 50 ms after the judgement the name has been spoken.
    fx.scheduler.advance(50);
    EXPECT_EQ(voiceOf(u"बैकस्पेस"_s), u"hi-IN"_s);
    throughFeedbackDialog();
    finishSpeech();

    // Counted before the arrow, so any text the arrow speaks would show as a rise.
    const auto spoken = fx.spokenTexts().size();
    release(leftArrowKey);
    fx.scheduler.advance(50);
    EXPECT_EQ(fx.spokenTexts().size(), spoken) << "Left arrow says nothing";
    throughFeedbackDialog();
    finishSpeech();
    // The record is on the third sub-task, so the silent arrow was taken and the lesson went on.
    EXPECT_EQ(controller->record().subTask->expectedInput, u"Backspace"_s);

    // The character navigation keys are said in English.
    Constants::resetLessonSession();
    runTheLesson();
    // Set again after the session reset, before the next controller starts.
    Constants::otherMasterCharactersTableData = {backspace};
    start<CharacterNavigationAcquaintanceController>();
    release(backspaceKey);
    fx.scheduler.advance(50);
    // The same translated text, now spoken in the en-US voice.
    EXPECT_EQ(voiceOf(u"बैकस्पेस"_s), u"en-US"_s);
}

// The last sub-lesson of the third of five lessons, its success recording missing and the
// server slow: the spoken success text leads on at once, the save catches up later.
TEST_F(TextAcquaintanceTest, CharacterNavigationGoesOnWithoutWaitingForTheSaveAfterASpokenSuccess)
{
    std::vector<bool> welcomeScreens;
    // Records the isLessonStart flag of each welcome screen built and returns a screen named
    // "welcome".
    LessonScreens::setWelcomeScreenBuilder([&](ScreenContext&, bool isLessonStart) {
        welcomeScreens.push_back(isLessonStart);
        return testing::LessonScreenStack::screen(u"welcome"_s);
    });
    Constants::lessonIdList = {"L1", "L2", "L3", "L4", "L5"};
    Constants::listOfLessonTableData = {};
    for (int number = 1; number <= 5; ++number)
        Constants::listOfLessonTableData.push_back(
            {.serverId = u"L%1"_s.arg(number), .number = number, .name = u"Lesson %1"_s.arg(number)});
    // Index 2 is the third of the five lessons.
    Constants::activeLessonIndex = 2;
    // One sub-lesson only, so finishing it finishes the lesson.
    fx.runSubLessons({u"S1"_s});
    // A sub-lesson row for L4 gives the next lesson something to open.
    testing::insertRow<SubLessonTable>(database().database(),
                                       {{"server_id", "S41"}, {"lesson_id", "L4"}, {"course_language_id", "HI"}});
    storeSubTasks({u"Backspace"_s});
    start<CharacterNavigationAcquaintanceController>();

    release(backspaceKey);
    throughFeedbackDialog();
    // Only virtual time runs: no answer of the server can have arrived.
    for (int step = 0; step < 40 && welcomeScreens.empty(); ++step) {
        fx.scheduler.advance(50);
        finishSpeaking();
    }
    // A single welcome screen, built as a lesson start for the next lesson.
    EXPECT_EQ(welcomeScreens, std::vector<bool>{true});
    EXPECT_EQ(topScreen(), u"welcome"_s);
    // Index 3, the fourth lesson, is now active.
    EXPECT_EQ(Constants::activeLessonIndex, 3);

    // Waits in real time for the save's POST to reach the shared test server.
    ASSERT_TRUE(testing::waitUntil(
        [] { return !testing::sharedTestServer().requests("POST", "user_progress_trackings").empty(); }));
    const auto rows = database().userProgressTable().select();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].sublesson_id, u"S1"_s);
    // The saved row is the third lesson's, marked completed.
    EXPECT_EQ(rows[0].lesson_completed, 1);
    EXPECT_EQ(rows[0].lesson_id, u"L3"_s);
    EXPECT_EQ(rows[0].lesson_name, u"Lesson 3"_s);
}

TEST_F(TextAcquaintanceTest, NavigationStartsFreeNeverLeavesOnDoubleF4AndTakesTheInputAsWritten)
{
    // " Tab " is no label; its lower-case name is Tab's.
    storeSubTasks({u" Tab "_s, u"Backspace"_s});
    // Blocked before the start, so the check below shows that starting this controller frees the
    // keyboard.
    Constants::keyboardBlocked = true;
    start<NavigationAcquaintanceController>();
    EXPECT_FALSE(Constants::keyboardBlocked);

    // Two F4 taps 300 ms apart, then 5 s: the lesson screen stays and no dialog is asked for.
    fx.keyboard.tap(f4Key);
    fx.scheduler.advance(300);
    fx.keyboard.tap(f4Key);
    fx.scheduler.advance(5000);
    EXPECT_EQ(topScreen(), u"lesson"_s);
    EXPECT_TRUE(dialogs().empty());

    // Tab is judged right against the " Tab " sub-task.
    release(tabKey);
    throughNextDialog();
    rightAnswer(dialogs().back());
}

// A feedback message without a recording closes its dialog once the speech has been asked for.
TEST_F(TextAcquaintanceTest, NavigationClosesASpokenFeedbackOnceItIsRequested)
{
    Constants::listOfWarningMsg = {u"Try again"_s};
    // "null" audio makes the warning spoken rather than played.
    Constants::listOfWarningAudio = {u"null"_s};
    storeSubTasks({u"Tab"_s});
    start<NavigationAcquaintanceController>();

    // 'x' is a wrong key for the Tab sub-task.
    release('x');
    // Up to 2 s in 10 ms steps for the warning dialog to open.
    for (int step = 0; step < 200 && !fx.dialogs.topDialog(); ++step)
        fx.scheduler.advance(10);
    ASSERT_TRUE(fx.dialogs.topDialog());
    // The dialog closes 50 ms after the step that found it open, while the keyboard is free and
    // the message is still being spoken.
    fx.scheduler.advance(49);
    EXPECT_TRUE(fx.dialogs.topDialog());
    fx.scheduler.advance(1);
    EXPECT_FALSE(fx.dialogs.topDialog());
    EXPECT_FALSE(Constants::keyboardBlocked);
    EXPECT_TRUE(fx.newestSpeech().isSpeaking()) << "the message is still heard";
}

TEST_F(TextAcquaintanceTest, WordNavigationTakesEitherControlKeyAndCountsOnlyItsWrongAnswers)
{
    // Both Control keys must answer the Control sub-task.
    for (const std::uint64_t control : {controlLeftKey, controlRightKey}) {
        SCOPED_TRACE(control);
        Constants::resetLessonSession();
        runTheLesson();
        // Tables emptied so the two sub-tasks stored next are the only ones.
        database().database().execute(u"DELETE FROM task_table"_s, {});
        database().database().execute(u"DELETE FROM sub_task_table"_s, {});
        storeSubTasks({u"Control"_s, u"RightArrow"_s});
        start<WordNavigationAcquaintanceController>();
        const auto before = dialogs().size();
        release(control);
        throughFeedbackDialog();
        ASSERT_EQ(dialogs().size(), before + 1);
        rightAnswer(dialogs().back());
        controller->disposeAudioObject();
    }

    // A new session on the tasks left by the last pass, so the first sub-task is Control again.
    Constants::resetLessonSession();
    runTheLesson();
    start<WordNavigationAcquaintanceController>();
    // Three wrong keys: the first two each get a wrong-answer dialog, and the third leads to the
    // tooManyAttempts dialog.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        release('x');
        if (attempt < 3) {
            throughFeedbackDialog();
            EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(false));
        }
    }
    // Up to 3 s in 10 ms steps for that dialog.
    for (int step = 0; step < 300 && !fx.dialogs.topDialog(); ++step)
        fx.scheduler.advance(10);
    ASSERT_TRUE(fx.dialogs.topDialog());
    EXPECT_EQ(fx.dialogs.topDialog()->kind, testing::LessonDialogKind::tooManyAttempts);
    fx.dialogs.closeTopDialog();
    fx.scheduler.advance(1000);

    // Control still answers after the too-many-attempts dialog is closed.
    release(controlRightKey);
    throughFeedbackDialog();
    rightAnswer(dialogs().back());
    finishSpeech();
    // Now on RightArrow, where the Control and wrong keys below are tried.
    ASSERT_EQ(controller->record().subTask->expectedInput, u"RightArrow"_s);

    // Elsewhere a Control key is not judged and a wrong key is never counted.
    const auto before = dialogs().size();
    // Left Control on the RightArrow sub-task: no dialog within 3 s.
    release(controlLeftKey);
    fx.scheduler.advance(3000);
    EXPECT_EQ(dialogs().size(), before);
    // Four wrong keys, more than the three that led to tooManyAttempts on the Control sub-task,
    // each get a plain wrong-answer dialog.
    for (int attempt = 0; attempt < 4; ++attempt) {
        release('x');
        throughFeedbackDialog();
        EXPECT_EQ(dialogs().back().kind, testing::LessonDialogKind::rightWrong);
        EXPECT_EQ(dialogs().back().isRightAnswer, std::optional(false));
    }
    EXPECT_EQ(controller->wrongAttemptCount(), 0);
}

}  // namespace
}  // namespace tavrinex
