/*
 * Runs LineEditingTestController. A task's preloaded text splits on | into stored lines, which the
 * box shows joined by line feeds. On the first task, the current line index comes from the
 * sub-task's cursor. Up and Down move that index and speak the stored line, and Backspace,
 * Control+arrows and typing speak what they touched. The box's typedCharacters must keep matching
 * its text through every edit.
 */
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/line_editing_test_controller.h"

#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t upKey = 4294968068, downKey = 4294968065, leftKey = 4294968066, rightKey = 4294968067,
                        backspaceKey = 4294967304, deleteKey = 4294967423, homeKey = 4294968070,
                        leftShift = 8589934850, controlLeft = 8589934848;

class LineEditingTestTest : public testing::TestLesson<LineEditingTestController> {
protected:
    static testing::StoredSubTask subTask(const QString& expected, int cursor = 0)
    {
        return {.expectedInput = expected, .instruction = "Make it " + expected, .infoSuccess = "Good",
                .infoSuccessAudio = "good.mp3", .startingCursorPos = cursor};
    }
    // Chooses the course first, then stores one task with a single sub-task and starts.
    void startOn(const QString& preloaded, int cursor, const QString& course = u"EN"_s)
    {
        fx.chooseCourse(course);
        fx.storeTasks("S1", {{.instruction = "Edit the lines", .subTasks = {subTask("x", cursor)}, .preloadedText = preloaded}});
        start();
    }
    // What the keys made heard, on whichever engine.
    QStringList heardAfter(const std::function<void()>& keys)
    {
        std::vector<qsizetype> before;
        for (const auto& engine : fx.speech.engines())
            before.push_back(engine->spokenTexts().size());
        keys();
        hearEverything(3);
        QStringList heard;
        const auto& engines = fx.speech.engines();
        for (std::size_t at = 0; at < engines.size(); ++at)
            heard += engines[at]->spokenTexts().mid(at < before.size() ? before[at] : 0);
        return heard;
    }
    void withShift(std::uint64_t key)
    {
        fx.keyboard.press(leftShift);
        fx.keyboard.tap(key);
        fx.keyboard.release(leftShift);
    }
};

// a |b | c keeps its blanks in the stored lines, but the box shows a, b and c on three lines, five
// typed characters counting the line feeds. The first task's cursor of 1 sets both the box cursor
// and the current line.
TEST_F(LineEditingTestTest, EachTaskIsPreparedFromItsLinesAndALaterSubTaskStartsOnAnEmptyBoxWithoutCursor)
{
    fx.storeTasks("S1", {{.instruction = "Edit the lines",
                          .subTasks = {subTask("a | b | c", 1), subTask("z")},
                          .preloadedText = "a |b | c"},
                         {.instruction = "Nothing to edit", .subTasks = {subTask("q", 3)}, .preloadedText = ""}});
    start();
    EXPECT_EQ(box().text(), "a\nb\nc");
    EXPECT_EQ(controller->lineList(), (QStringList{"a ", "b ", " c"}));
    EXPECT_EQ(controller->lastLineIndex(), 2);
    EXPECT_EQ(controller->currentLineIndex(), 1);
    EXPECT_EQ(box().typedCharacters().size(), 5);
    EXPECT_EQ(box().cursor(), 1);
    EXPECT_EQ(box().lastCursorOffset(), 1);

    // The box as shown counts as right for a | b | c, giving the first mark.
    answerAfter(3);
    hearEverything(3);
    EXPECT_EQ(Constants::marksObtained, 1);
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(box().cursor(), -1);
    // A key typed into the box without a cursor goes in at the end.
    type("z");
    EXPECT_EQ(box().text(), "z");
    EXPECT_EQ(box().typedCharacters(), QStringList{"z"});

    answerAfter(3);
    hearEverything(3);
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(controller->lineList(), QStringList{""});
    EXPECT_EQ(controller->lastLineIndex(), 0);
    // A later task starts on the first line whatever the sub-task's position.
    EXPECT_EQ(controller->currentLineIndex(), 0);
    // Enter never adds a line.
    answerAfter(3);
    // The empty box against q is wrong, so the marks stay at 2 and the last accuracy is 0.
    EXPECT_EQ(Constants::marksObtained, 2);
    EXPECT_EQ(controller->subtaskStatusList().back().accuracy, 0.0);
}

// Cursor 5 puts the current line past the last line, 2, so two Ups reach 3 in silence and a third
// reaches 2 and says it. Of three quick Ups, only the line reached last, 0, is said.
TEST_F(LineEditingTestTest, UpAndDownSayTheStoredLinesInEnglishWithinTheirRangeAndOnlyTheLastOfQuickPresses)
{
    startOn(u"a |b | c"_s, 5);
    EXPECT_EQ(controller->currentLineIndex(), 5);
    // From beyond the lines Down stays and Up comes back silently until the last line.
    EXPECT_TRUE(heardAfter([&] { fx.keyboard.tap(downKey); }).isEmpty());
    EXPECT_EQ(controller->currentLineIndex(), 5);
    EXPECT_TRUE(heardAfter([&] {
                    fx.keyboard.tap(upKey);
                    fx.keyboard.tap(upKey);
                }).isEmpty());
    EXPECT_EQ(controller->currentLineIndex(), 3);
    EXPECT_EQ(heardAfter([&] { fx.keyboard.tap(upKey); }), QStringList{u" c"_s});
    EXPECT_EQ(fx.newestSpeech().language(), "en-US");
    // The last line again, no beep.
    EXPECT_EQ(heardAfter([&] { fx.keyboard.tap(downKey); }), QStringList{u" c"_s});
    EXPECT_EQ(controller->currentLineIndex(), 2);

    EXPECT_EQ(heardAfter([&] {
                  fx.keyboard.tap(upKey);
                  fx.keyboard.tap(upKey);
                  fx.keyboard.tap(upKey);
              }),
              QStringList{u"a "_s});
    EXPECT_EQ(controller->currentLineIndex(), 0);
    for (const auto& player : fx.audioPlayers.players())
        EXPECT_TRUE(player->playedAssets().isEmpty());
    // Up and Down are never answers and leave the cursor where the box put it.
    EXPECT_EQ(Constants::totalAttempted, 0);
    EXPECT_EQ(box().lastCursorOffset(), box().cursor());
}

// At 4 in अ। ब, Backspace first removes ब and says it, then removes the blank and says space, then
// removes the danda with no speech, leaving अ.
TEST_F(LineEditingTestTest, BackspaceOfADandaIsSilentAndOfABlankSaysSpace)
{
    startOn(u"अ। ब"_s, 4, u"HI"_s);
    EXPECT_EQ(heardAfter([&] { fx.keyboard.tap(backspaceKey); }), QStringList{u"ब"_s});
    EXPECT_EQ(heardAfter([&] { fx.keyboard.tap(backspaceKey); }), QStringList{u"space"_s});
    EXPECT_TRUE(heardAfter([&] { fx.keyboard.tap(backspaceKey); }).isEmpty());
    EXPECT_EQ(box().text(), u"अ"_s);
}

// Cursor 5 sits at the line feed between ab cd and ef gh, so Control+Left speaks cd, the line feed
// and ef together. After the answer the cursor is -1, and Control+Right neither says nor plays
// anything.
TEST_F(LineEditingTestTest, ControlWordSpeechCrossesALineFeedAndSaysNothingWithoutACursor)
{
    fx.storeTasks("S1", {{.instruction = "Edit the lines", .subTasks = {subTask("x", 5), subTask("y")},
                          .preloadedText = "ab cd|ef gh"}});
    start();
    const auto controlArrow = [&](std::uint64_t arrow) {
        fx.keyboard.press(controlLeft);
        fx.keyboard.tap(arrow);
        fx.keyboard.release(controlLeft);
    };
    EXPECT_EQ(heardAfter([&] { controlArrow(leftKey); }), QStringList{u"cd\nef"_s});
    answerAfter(3);
    hearEverything(3);
    ASSERT_EQ(box().cursor(), -1);
    EXPECT_TRUE(heardAfter([&] { controlArrow(rightKey); }).isEmpty());
    for (const auto& player : fx.audioPlayers.players())
        EXPECT_TRUE(player->playedAssets().isEmpty());
}

// Speed 4 after 60 s fits about twenty characters at five characters a word.
TEST_F(LineEditingTestTest, TwoTenCharacterLinesAnsweredAfterAMinuteGiveTheSpeedFour)
{
    fx.storeTasks("S1", {{.instruction = "Hand it in", .subTasks = {subTask("abcdefghij | klmnopqrst")},
                          .preloadedText = "abcdefghij|klmnopqrst"}});
    start();
    answerAfter(60);
    EXPECT_EQ(controller->subtaskStatusList(), (std::vector<SubLessonStatus>{{100.0, 4}}));
}

// The lesson's copy of the box must stay the box's text whatever the edits, so the next key never
// writes back an older or trimmed copy.
TEST_F(LineEditingTestTest, TheCopyOfTheBoxFollowsDeleteTypingAndBackspaceExactly)
{
    // Each case names its key sequence and the box text it must leave, starting from क\nख।.
    struct EditCase {
        const char* name;
        std::function<void()> keys;
        QString box;
    };
    auto& keyboard = fx.keyboard;
    const EditCase cases[] = {
        {"a blank typed before the text survives a Delete", [&] {
             type(u" "_s);
             keyboard.tap(deleteKey);
             type(u"x"_s);
         }, u" ं\nख।"_s},
        {"a line feed deleted, then typing and Backspace", [&] {
             keyboard.tap(rightKey);
             keyboard.tap(deleteKey);
             type(u"k"_s);
             keyboard.tap(backspaceKey);
             type(u"d"_s);
         }, u"क्ख।"_s},
        {"a character of several units typed, deleted and typed again", [&] {
             withShift(55);
             for (int key = 0; key < 3; ++key)
                 keyboard.tap(leftKey);
             for (int key = 0; key < 3; ++key)
                 keyboard.tap(deleteKey);
             withShift(55);
             keyboard.tap(backspaceKey);
         }, u"क्क\nख।"_s},
        {"trailing blanks kept through Delete at the end", [&] {
             keyboard.tap(homeKey);
             keyboard.tap(deleteKey);
             keyboard.tap(4294968069);  // End
             type(u"  "_s);
             keyboard.tap(deleteKey);
             type(u"g"_s);
         }, u"\nख।  ु"_s},
    };
    fx.chooseCourse(u"HI"_s);
    fx.storeTasks("S1", {{.instruction = "Edit the lines", .subTasks = {subTask("x")}, .preloadedText = "क |ख।"}});
    // Every case gets a fresh controller on the same stored task: the previous keys and controller
    // are dropped before start, and the box must read क\nख। again.
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        keys.cancel();
        controller.reset();
        start();
        ASSERT_EQ(box().text(), u"क\nख।"_s);
        c.keys();
        hearEverything(2);
        EXPECT_EQ(box().text(), c.box);
        // Joining typedCharacters must give the box text exactly, blanks and combining marks
        // included.
        EXPECT_EQ(box().typedCharacters().join(QString()), box().text());
    }
}

}  // namespace
}  // namespace tavrinex
