/*
 * Tests the reinforcement variant of word practice. Tasks marked reinforcementApplicable run again
 * after they are answered, and each rerun opens with a reinforcement message, until the fixture's
 * repetitions are used up. Then the sub-lesson ends with one welcome screen. The template
 * specialization builds the controller from the fixture's services, context and settings plus
 * reinforcement(). Tests type each expected word, press Enter, and drain speech and audio with
 * hearEverything. They then check the shown records, the speech heard and the recordings played.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_reinforcement_controller.h"

#include "practice_lesson.h"
#include "support/log_capture.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

template <>
std::unique_ptr<WordPracticeReinforcementController>
testing::PracticeLesson<WordPracticeReinforcementController>::makeController()
{
    // Unlike the with-steps variant, this controller also receives reinforcement(), which the
    // tests steer through repetitions and finalText.
    return std::make_unique<WordPracticeReinforcementController>(fx.services, fx.context, settings(), reinforcement());
}

namespace {

constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t f6Key = 4294969350;

class WordPracticeReinforcementTest : public testing::PracticeLesson<WordPracticeReinforcementController> {
protected:
    WordPracticeReinforcementTest() { fx.chooseCourse(u"EN"_s); }

    // Tasks of one sub-task each, expecting the given words, all reinforced.
    void storeWords(const QStringList& words)
    {
        // Each word becomes its own task in sub-lesson S1, with instruction "Type <word>",
        // sub-task instruction "Word <word>" and success text "Good".
        std::vector<testing::StoredTask> tasks;
        for (const QString& word : words)
            tasks.push_back({.instruction = "Type " + word,
                             .subTasks = {{.expectedInput = word, .instruction = "Word " + word, .infoSuccess = "Good"}},
                             .reinforcementApplicable = true});
        fx.storeTasks(u"S1"_s, tasks);
    }

    void typeAndAnswer(const QString& word)
    {
        // 100 ms after each tap, then Enter through the fixture's answer.
        for (const QChar key : word) {
            fx.keyboard.tap(key.unicode());
            fx.scheduler.advance(100);
        }
        answer(enterKey);
    }

    // Each run of a task as it opens: its word, and the message it opens with, if any.
    QStringList runsToTheEnd()
    {
        QStringList runs;
        // Stops after 20 runs, when a welcome screen has appeared, or when no sub-task is current.
        // Each entry is the word alone, or "word / message" when the state opening that run shows
        // reinforcement text.
        for (int run = 0; run < 20 && welcomeScreens == 0; ++run) {
            if (!state().subTask)
                break;
            const QString word = state().subTask->expectedInput;
            runs << (state().extra.showReinforcementText ? word + " / " + state().extra.reinforcementText : word);
            typeAndAnswer(word);
            hearEverything();
        }
        return runs;
    }
};

TEST_F(WordPracticeReinforcementTest, ReinforcedTasksRunAgainOpenedByTheirMessagesThenTheSubLessonEnds)
{
    struct Case {
        int repetitions;
        QStringList finalText;
        QStringList runs;
    };
    // Worked: with 2 repetitions, each word runs three times (plain, "Once more", "Last time").
    // With 1 repetition it runs twice (plain, "Last time"). An empty finalText gives no reruns
    // even with 2 repetitions.
    const Case cases[] = {
        {2, {u"Last time"_s},
         {u"one"_s, u"one / Once more"_s, u"one / Last time"_s, u"two"_s, u"two / Once more"_s, u"two / Last time"_s,
          u"three"_s, u"three / Once more"_s, u"three / Last time"_s}},
        {1, {u"Last time"_s},
         {u"one"_s, u"one / Last time"_s, u"two"_s, u"two / Last time"_s, u"three"_s, u"three / Last time"_s}},
        {2, {}, {u"one"_s, u"two"_s, u"three"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs.join(u", "_s).toStdString());
        repetitions = c.repetitions;
        finalText = c.finalText;
        welcomeScreens = 0;
        storeWords({u"one"_s, u"two"_s, u"three"_s});
        start();
        EXPECT_EQ(runsToTheEnd(), c.runs);
        EXPECT_EQ(welcomeScreens, 1);
        // The count is left as the last task left it.
        EXPECT_EQ(controller->reinforcementRepeatCount(), c.finalText.isEmpty() ? 0 : c.repetitions);
        // Destroys the controller, clears the tasks and rewinds the sub-lesson index so the next
        // case starts from nothing.
        controller.reset();
        clearTasks();
        Constants::currentSubLessonIndex = 0;
    }
}

TEST_F(WordPracticeReinforcementTest, OnlyTheRecordOpeningARunCarriesItsMessageAndNotTheTaskWhenTheSubTaskSpeaks)
{
    storeWords({u"one"_s});
    start();
    typeAndAnswer(u"one"_s);
    hearEverything();
    // Among all shown records exactly one carries the message, and it has no task because the
    // sub-task speaks its own instruction.
    const auto openers = std::count_if(shown.begin(), shown.end(), [](const auto& s) { return s.extra.showReinforcementText; });
    EXPECT_EQ(openers, 1);
    const auto opening = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.extra.showReinforcementText; });
    ASSERT_NE(opening, shown.end());
    EXPECT_EQ(opening->task, std::nullopt);
    // The success record before it shows none of the fields.
    const auto success = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.showSubTaskInfoSuccess; });
    ASSERT_NE(success, shown.end());
    EXPECT_FALSE(success->extra.showReinforcementText);
    EXPECT_TRUE(success->extra.reinforcementText.isEmpty());
    // The opening recording, then the sub-task's instruction.
    EXPECT_EQ(plays(u"R/open.mp3"_s), 1);
    EXPECT_TRUE(fx.spokenTexts().endsWith(u"Word one"_s));
    // The box is empty again when the rerun opens.
    EXPECT_TRUE(controller->textBox().text().isEmpty());
}

TEST_F(WordPracticeReinforcementTest, ASpokenMessageIsFollowedByTheSubTaskInstruction)
{
    // The "Initial" recording cannot be read: the message is spoken, then the sub-task's
    // instruction follows.
    testing::LogCapture log;
    // Any file in folder "R/", and any empty or "null" name, throws AppError. Every other file
    // reads as the text folder+name, which is what the fake players report as played bytes.
    read = [](const QString& folder, const QString& name) -> QByteArray {
        if (folder == u"R/"_s || name.isEmpty() || name.toLower() == u"null"_s)
            throw AppError("missing");
        return (folder + name).toUtf8();
    };
    storeWords({u"one"_s});
    start();
    const qsizetype before = fx.spokenTexts().size();
    typeAndAnswer(u"one"_s);
    hearEverything();
    const QStringList heard = fx.spokenTexts().mid(before);
    const qsizetype message = heard.indexOf(u"Once more"_s);
    ASSERT_GE(message, 0) << heard.join(u" | "_s).toStdString();
    EXPECT_EQ(heard.mid(message), (QStringList{u"Once more"_s, u"Word one"_s}));
    // The failed reinforcement recording must be logged with exactly this line.
    EXPECT_TRUE(log.allLines().contains(u"Exception accur in playing reinforcement audio"_s));
}

TEST_F(WordPracticeReinforcementTest, ASilentFirstSubTaskShowsTheTaskAndItsInstructionAloneFollowsTheRecordedMessage)
{
    // The sub-task has no instruction text, but the task has a recording, task.mp3.
    fx.storeTasks(u"S1"_s, {{.instruction = u"Type the word"_s,
                             .instructionAudio = u"task.mp3"_s,
                             .subTasks = {{.expectedInput = u"one"_s, .instruction = QString(), .infoSuccess = u"Good"_s}},
                             .reinforcementApplicable = true}});
    start();
    typeAndAnswer(u"one"_s);
    // Steps 100 ms at a time, at most 100 times, finishing speech and every playing player except
    // the opening message, until R/open.mp3 plays. The player list is walked as a copy, so players
    // started meanwhile don't change the list being walked.
    for (int step = 0; step < 100 && !playing(u"R/open.mp3"_s); ++step) {
        fx.scheduler.advance(100);
        finishSpeaking();
        for (const auto& player : std::vector(fx.audioPlayers.players()))
            if (player->state() == PlayerState::playing && player->playedBytes().back() != "R/open.mp3")
                player->finishPlaying();
    }
    ASSERT_NE(playing(u"R/open.mp3"_s), nullptr);
    ASSERT_TRUE(state().task);
    EXPECT_EQ(state().task->instruction, u"Type the word"_s);
    EXPECT_TRUE(state().extra.showReinforcementText);
    // The task recording plays once more only after the message ends.
    const int taskPlays = plays(u"T/task.mp3"_s);
    finish(u"R/open.mp3"_s);
    EXPECT_EQ(plays(u"T/task.mp3"_s), taskPlays + 1);
}

TEST_F(WordPracticeReinforcementTest, AKeyStopsTheRecordedMessageAndF6PlaysItAgain)
{
    storeWords({u"one"_s});
    start();
    typeAndAnswer(u"one"_s);
    for (int step = 0; step < 100 && !playing(u"R/open.mp3"_s); ++step) {
        fx.scheduler.advance(100);
        finishSpeaking();
        for (const auto& player : std::vector(fx.audioPlayers.players()))
            if (player->state() == PlayerState::playing && player->playedBytes().back() != "R/open.mp3")
                player->finishPlaying();
    }
    testing::FakeAudioPlayer* message = playing(u"R/open.mp3"_s);
    ASSERT_NE(message, nullptr);
    // The keyboard stays free while the message plays.
    EXPECT_FALSE(Constants::keyboardBlocked);
    const qsizetype spokenBefore = fx.spokenTexts().size();
    // A typed key stops the message, and the sub-task's instruction then does not follow.
    fx.keyboard.tap('o');
    fx.scheduler.runPending();
    EXPECT_EQ(message->state(), PlayerState::stopped);
    hearEverything(3);
    EXPECT_FALSE(fx.spokenTexts().mid(spokenBefore).contains(u"Word one"_s));

    // F6 plays the message again, making two plays in all.
    fx.keyboard.tap(f6Key);
    fx.scheduler.advance(100);
    EXPECT_EQ(plays(u"R/open.mp3"_s), 2);
}

}  // namespace
}  // namespace tavrinex
