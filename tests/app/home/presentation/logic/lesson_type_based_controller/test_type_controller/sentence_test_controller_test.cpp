// What the sentence test adds to the shared test flow: its comparison, its keys and its box.
#include "home/presentation/logic/lesson_type_based_controller/test_type_controller/sentence_test_controller.h"

#include "support/event_loop_wait.h"
#include "test_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t shiftKey = 8589934850, controlKey = 8589934848, leftKey = 4294968066,
                        backspaceKey = 4294967304, f7Key = 4294969351, f9Key = 4294969353;

class SentenceTestTest : public testing::TestLesson<SentenceTestController> {
protected:
    // The key tapped with a modifier held.
    void tapWith(std::uint64_t modifier, std::uint64_t key)
    {
        fx.keyboard.press(modifier);
        fx.keyboard.tap(key);
        fx.keyboard.release(modifier);
    }
    // Counts beep plays over every player the fake audio has created, since each sound may come
    // from another player.
    int beeps() const
    {
        int count = 0;
        for (const auto& player : fx.audioPlayers.players())
            count += int(player->playedAssets().count(u"sound/beep.mp3"_s));
        return count;
    }
    // Reads the accuracy of each judged answer, in answer order, from the controller's sub-task
    // statuses.
    std::vector<double> accuracies() const
    {
        std::vector<double> all;
        for (const SubLessonStatus& answer : controller->subtaskStatusList())
            all.push_back(answer.accuracy);
        return all;
    }
};

TEST_F(SentenceTestTest, OnlyTheTrimmedSentenceExactlyAsStoredIsRight)
{
    // Each box differs from the trimmed sentence in one way: case, a missing full stop, or a
    // trailing blank. Only the first matches, because the box itself is not trimmed.
    const QStringList boxes{u"Hi there."_s, u"hi there."_s, u"Hi there"_s, u"Hi there. "_s};
    storeTask("S1", {u" Hi there. "_s, u" Hi there. "_s, u" Hi there. "_s, u" Hi there. "_s});
    start();
    for (const QString& text : boxes) {
        box().setBox(text, int(text.size()));
        answerAfter(2);
        hearEverything(3);
    }
    EXPECT_EQ(accuracies(), (std::vector<double>{100, 0, 0, 0}));
}

TEST_F(SentenceTestTest, OnlyABareEnterIsAnAnswerAndItIsJudgedOnce)
{
    storeTask("S1", {u"ab"_s, u"cd"_s});
    start();
    type("ab");
    // Enter with Shift or Control held is not taken as an answer.
    tapWith(shiftKey, testing::enterKey);
    tapWith(controlKey, testing::enterKey);
    fx.scheduler.advance(2000);
    EXPECT_EQ(Constants::totalAttempted, 0);
    // A single F9 waits 2 s for a second press, then is no answer either.
    fx.keyboard.tap(f9Key);
    fx.scheduler.advance(2000);
    EXPECT_EQ(Constants::totalAttempted, 0);

    // A bare Enter is judged 100 ms later. At 99 ms nothing has been counted and no evaluation is
    // running yet.
    fx.keyboard.tap(testing::enterKey);
    fx.scheduler.advance(99);
    EXPECT_FALSE(Constants::evaluationInProgress);
    EXPECT_EQ(Constants::totalAttempted, 0);
    fx.scheduler.advance(1);
    EXPECT_EQ(Constants::totalAttempted, 1);
    // The second Enter, a second after the first, falls while that answer's success is still
    // unheard and the keyboard is blocked, so the count stays 1.
    fx.scheduler.advance(900);
    fx.keyboard.tap(testing::enterKey);
    fx.scheduler.advance(2000);
    EXPECT_EQ(Constants::totalAttempted, 1);
}

TEST_F(SentenceTestTest, ShiftTypesTheCapitalHeardLaterAndControlTypesNothing)
{
    fx.chooseCourse(u"EN_MR"_s);
    storeTask("S1", {u"A"_s});
    start();
    const auto before = fx.spokenTexts().size();
    tapWith(shiftKey, 'a');
    EXPECT_EQ(box().text(), u"A"_s);
    // The typed capital is spoken only after a delay: not within 299 ms, but by 359 ms.
    fx.scheduler.advance(299);
    EXPECT_EQ(fx.spokenTexts().size(), before);
    fx.scheduler.advance(60);
    EXPECT_EQ(fx.spokenTexts().mid(before), QStringList{u"A"_s});
    tapWith(controlKey, 'a');
    EXPECT_EQ(box().text(), u"A"_s);
}

TEST_F(SentenceTestTest, LeftAndControlLeftSpeakFromTheStartOnceThenBeep)
{
    storeTask("S1", {u"ab cd"_s});
    start();
    type("ab cd");
    // The caret goes to the start, so Left can move no further: the first press says the first
    // character, and the next one beeps.
    box().setBox(box().text(), 0);
    const auto before = fx.spokenTexts().size();
    fx.keyboard.tap(leftKey);
    hearEverything(1);
    EXPECT_EQ(fx.spokenTexts().mid(before), QStringList{u"a"_s});
    EXPECT_EQ(beeps(), 0);
    fx.keyboard.tap(leftKey);
    hearEverything(2);
    EXPECT_EQ(beeps(), 1);

    // The word is said on an engine of its own.
    tapWith(controlKey, leftKey);
    hearEverything(2);
    EXPECT_EQ(fx.spokenTexts().count(u"ab"_s), 1);
    EXPECT_EQ(beeps(), 1);
    // A second Control+Left at the start says nothing more and beeps instead.
    tapWith(controlKey, leftKey);
    hearEverything(2);
    EXPECT_EQ(fx.spokenTexts().count(u"ab"_s), 1);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(SentenceTestTest, AConsonantWithItsSignsIsOneSyllableAndAThreeUnitValueBackspacesByItsLastUnit)
{
    fx.chooseCourse(u"HI"_s);
    storeTask("S1", {u"कां"_s});
    start();
    // With the caret at the start, Left speaks the whole consonant cluster with its signs rather
    // than a single code unit.
    box().setBox(u"कां"_s, 0);
    box().takeListFromText();
    const auto before = fx.spokenTexts().size();
    fx.keyboard.tap(leftKey);
    hearEverything(1);
    EXPECT_EQ(fx.spokenTexts().mid(before), QStringList{u"कां"_s});

    // Shift+5 types the InScript value of three UTF-16 units.
    box().clearBox();
    box().takeListFromText();
    tapWith(shiftKey, '5');
    EXPECT_EQ(box().text(), u"ज्ञ"_s);
    EXPECT_EQ(box().typedCharacters().size(), 3);
    EXPECT_EQ(box().cursor(), 3);
    // Backspace removes only the last of the three units, keeping typedCharacters in step with the
    // text and the cursor at 2.
    fx.keyboard.tap(backspaceKey);
    EXPECT_EQ(box().text(), u"ज्"_s);
    EXPECT_EQ(box().typedCharacters().join(QString()), box().text());
    EXPECT_EQ(box().cursor(), 2);
}

TEST_F(SentenceTestTest, F7SpellsTheTrimmedSentenceAlsoWhileBlocked)
{
    storeTask("S1", {u" ab c "_s, u"d"_s});
    start();
    const auto before = fx.spokenTexts().size();
    fx.keyboard.tap(f7Key);
    hearEverything(10);
    // Each word, then its characters.
    EXPECT_EQ(fx.spokenTexts().mid(before), (QStringList{u"ab"_s, u"a"_s, u"b"_s, u"c"_s, u"c"_s}));
    // Spelling is no answer, so nothing is counted.
    EXPECT_EQ(Constants::totalAttempted, 0);

    answerAfter(10);
    ASSERT_NE(successPlaying(), nullptr);
    ASSERT_TRUE(Constants::keyboardBlocked);
    const auto blocked = fx.spokenTexts().size();
    // While the success blocks the keyboard, F7 still starts spelling within 200 ms.
    fx.keyboard.tap(f7Key);
    fx.scheduler.advance(200);
    ASSERT_GT(fx.spokenTexts().size(), blocked);
    EXPECT_EQ(fx.spokenTexts()[blocked], u"ab"_s);
}

TEST_F(SentenceTestTest, ASubLessonOfThreeAnswersSavesTheirUnroundedMeansAndOpensTheNextWelcome)
{
    const QString ten = u"abcdefghij"_s, twentyFive = u"abcdefghijklmnopqrstuvwxy"_s;
    storeTask("S1", {ten, u"zzz"_s, twentyFive});
    start();
    // 10 units at 12 s, 10 at 6 s, 25 at 12 s: speeds 10, 20 and 25.
    for (const auto& [text, seconds] : {std::pair{ten, 12.0}, std::pair{ten, 6.0}, std::pair{twentyFive, 12.0}}) {
        box().setBox(text, int(text.size()));
        answerAfter(seconds);
        hearEverything(3);
    }
    // The three answers are right, wrong and right. The saved accuracy is the unrounded mean
    // 200/3, and the speed is (10+20+25)/3 = 55/3. The next welcome is not a lesson start, and no
    // summary opens.
    ASSERT_TRUE(testing::waitUntil([&] { return !welcomeScreens.empty(); }));
    EXPECT_EQ(welcomeScreens, std::vector<bool>{false});
    EXPECT_TRUE(summaries.empty());
    EXPECT_EQ(Constants::currentSubLessonIndex, 1);
    const auto rows = progressRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sublesson_id, "S1");
    EXPECT_EQ(rows[0].lesson_completed, 0);
    EXPECT_DOUBLE_EQ(rows[0].accuracy, 200.0 / 3);
    EXPECT_EQ(rows[0].score, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].speed, 55.0 / 3);
}

}  // namespace
}  // namespace tavrinex
