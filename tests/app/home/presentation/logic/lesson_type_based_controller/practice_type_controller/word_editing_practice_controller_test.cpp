/*
 * Runs WordEditingPracticeController through the text-box lesson fixture, with sub-tasks carrying
 * a type id that storeEdits maps to a server type name. The tests follow how each kind of input is
 * judged and what the box holds afterwards. An exact key is written at the cursor by the
 * judgement, and cursor input is judged on Enter by place. Backspace input is judged on the
 * trimmed text, any-of input is typed at key-up, and a task without a starting text is judged by
 * key alone. They also check which text a new task loads.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_practice_controller.h"

#include "text_box_practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

using namespace testing;

// Type ids used in the sub-tasks; storeEdits maps each to a type name in
// Constants::expectedInputTypeWithIdMap.
const QString exact = u"31"_s;
const QString cursor = u"32"_s;
const QString anyOf = u"33"_s;
const QString withBackSpace = u"34"_s;

class WordEditingPracticeTest : public TextBoxPracticeLesson<WordEditingPracticeController> {
protected:
    struct Edit {
        QString input;
        QString type;
        int start = 0;
        int expectedCursor = 0;
    };
    struct EditTask {
        QString text;
        std::vector<Edit> subTasks;
    };
    // The tasks of S1 under the server's type names.
    void storeEdits(const std::vector<EditTask>& tasks)
    {
        // Set on every call, before the tasks are stored, so each stored expectedInputTypeId has a
        // name to resolve to.
        Constants::expectedInputTypeWithIdMap = {{exact, u"LessonTypeName.EXACT"_s},
                                                 {cursor, u"LessonTypeName.CURSOR_POSITION"_s},
                                                 {anyOf, u"LessonTypeName.ANY_OF"_s},
                                                 {withBackSpace, u"LessonTypeName.WITH_BACK_SPACE"_s}};
        std::vector<StoredTask> stored;
        for (const EditTask& task : tasks) {
            StoredTask next{.instruction = u"Edit"_s, .preloadedText = task.text};
            for (const Edit& edit : task.subTasks)
                next.subTasks.push_back({.expectedInput = edit.input,
                                         .instruction = u"Do it"_s,
                                         .infoSuccess = u"Well done"_s,
                                         .startingCursorPos = edit.start,
                                         .expectedCursorPos = edit.expectedCursor,
                                         .expectedInputTypeId = edit.type});
            stored.push_back(next);
        }
        fx.storeTasks(u"S1"_s, stored);
    }
    static constexpr std::uint64_t enterKey = 4294967309;
    static constexpr std::uint64_t endKey = 4294968069;
};

TEST_F(WordEditingPracticeTest, AnExactKeyIsWrittenAtTheCursorAndItsTextCarriesIntoTheNextSubTask)
{
    // The text abcd has its cursor at 2. The first sub-task expects the key क there, and the
    // second expects Enter with the cursor at 9, beyond the four-character text.
    storeEdits({{u"abcd"_s, {{u"क"_s, exact, 2}, {u"Enter"_s, cursor, 0, 9}}}});
    start();
    ASSERT_EQ(box().text(), u"abcd"_s);
    ASSERT_EQ(box().cursor(), 2);

    const auto dialogs = fx.dialogs.requests().size();
    fx.keyboard.tap(keyFor(u"क"_s));
    // Nothing is typed at the key-up; the judgement writes the key.
    EXPECT_EQ(box().text(), u"abcd"_s);
    fx.scheduler.advance(100);
    // After 100 ms the judgement inserts क at offset 2, giving abकcd with both the cursor and the
    // last offset at 3.
    EXPECT_EQ(box().text(), u"abकcd"_s);
    EXPECT_EQ(box().cursor(), 3);
    EXPECT_EQ(box().lastCursorOffset(), 3);
    // While blocked, what the box does with a key is undone at its key-up.
    fx.keyboard.press(backspaceKey);
    EXPECT_EQ(box().text(), u"abcd"_s);
    fx.keyboard.release(backspaceKey);
    EXPECT_EQ(box().text(), u"abकcd"_s);
    // The right dialog 2 s after the judgement (its picture a second later still).
    fx.scheduler.advance(2999);
    EXPECT_EQ(fx.dialogs.requests().size(), dialogs);
    fx.scheduler.advance(1);
    ASSERT_EQ(fx.dialogs.requests().size(), dialogs + 1);
    EXPECT_EQ(lastVerdict(), std::optional(true));
    for (int step = 0; step < 1000 && fx.dialogs.topDialog(); ++step) {
        fx.scheduler.advance(10);
        finishSpeaking();
    }
    finishSpeech(3);
    ASSERT_EQ(record().subTask->expectedInput, u"Enter"_s);
    EXPECT_EQ(box().text(), u"abकcd"_s);

    // Cursor input: the arrows are not judged; Enter elsewhere is wrong and brings back the
    // task's own text with the cursor at the start.
    fx.keyboard.tap(leftKey);
    fx.scheduler.advance(2000);
    EXPECT_EQ(fx.dialogs.requests().size(), dialogs + 1);
    // After Left the cursor stands at 2, not at the expected place, so this Enter is wrong.
    answer(enterKey);
    EXPECT_EQ(lastVerdict(), std::optional(false));
    EXPECT_EQ(box().text(), u"abcd"_s);
    EXPECT_EQ(box().cursor(), 0);
    // An expected place beyond the text stands for its end.
    fx.keyboard.tap(endKey);
    answer(enterKey);
    // End moves the cursor from 0 to 4, the end of abcd, which counts as the expected place 9.
    EXPECT_EQ(lastVerdict(), std::optional(true));
}

TEST_F(WordEditingPracticeTest, AnExactBackspaceAtTheStartIsRightAndRemovesNothing)
{
    storeEdits({{u"abcd"_s, {{u"Backspace"_s, exact, 0}, {u"Backspace"_s, exact, 0}}}});
    start();
    // At offset 0 there is nothing before the cursor: the verdict is right, and both the text and
    // the typed characters stay abcd.
    answer(backspaceKey);
    EXPECT_EQ(lastVerdict(), std::optional(true));
    EXPECT_EQ(box().text(), u"abcd"_s);
    EXPECT_EQ(box().typedCharacters().join(QString()), u"abcd"_s);
}

TEST_F(WordEditingPracticeTest, BackspaceInputJudgesAnyOtherKeyWrongAtOnceAndBackspaceByTheTrimmedText)
{
    // The text "abc d" has its cursor at the end, and the sub-task expects "abc" after Backspace.
    storeEdits({{u"abc d"_s, {{u"abc"_s, withBackSpace, 5}}}});
    start();
    fx.keyboard.tap(keyFor(u"क"_s));
    EXPECT_EQ(box().text(), u"abc d"_s);
    // Any key other than Backspace types nothing and becomes a wrong attempt after exactly 100 ms:
    // none at 99, one at 100.
    fx.scheduler.advance(99);
    EXPECT_EQ(controller->wrongAttemptCount(), 0);
    fx.scheduler.advance(1);
    EXPECT_EQ(controller->wrongAttemptCount(), 1);
    throughDialog();
    finishSpeech(3);

    const auto before = fx.spokenTexts().size();
    answer(backspaceKey);
    // "abc " trimmed reads as expected.
    EXPECT_EQ(lastVerdict(), std::optional(true));
    EXPECT_EQ(box().text(), u"abc "_s);
    // The removed character d is among the texts spoken after the answer.
    EXPECT_TRUE(spokenSince(before).contains(u"d"_s)) << spokenSince(before).join(u',').toStdString();
}

TEST_F(WordEditingPracticeTest, ANewTaskLoadsItsTextUnlessAnExactKeyEndedTheTaskBefore)
{
    // The first task ends on an exact key. The second expects an any-of text, and its own text xy
    // is never shown. The third has a cursor sub-task starting at 9 on pq.
    storeEdits({{u"ab"_s, {{u"क"_s, exact, 2}}},
                {u"xy"_s, {{u"abक"_s, anyOf, 3}}},
                {u"pq"_s, {{u"Enter"_s, cursor, 9, 2}}}});
    start();
    answer(keyFor(u"क"_s));
    // Because an exact key ended task one, task two keeps abक with the cursor at 3 instead of
    // loading xy.
    ASSERT_EQ(record().subTask->expectedInput, u"abक"_s);
    EXPECT_EQ(box().text(), u"abक"_s);
    EXPECT_EQ(box().cursor(), 3);

    // Any-of: keys type at their key-up, Backspace edits, the box is compared trimmed.
    fx.keyboard.tap(keyFor(u"म"_s));
    EXPECT_EQ(box().text(), u"abकम"_s);
    fx.keyboard.tap(backspaceKey);
    EXPECT_EQ(box().text(), u"abक"_s);
    // Key 32 types a blank, as the box shows, and "abक " trimmed equals the expected abक.
    fx.keyboard.tap(32);
    EXPECT_EQ(box().text(), u"abक "_s);
    answer(enterKey);
    EXPECT_EQ(lastVerdict(), std::optional(true));

    // After a text answer the next task's own text is loaded, its start clamped to it.
    EXPECT_EQ(box().text(), u"pq"_s);
    // The start of 9 is clamped to 2, the length of pq; Enter there meets the expected place of 2.
    EXPECT_EQ(box().cursor(), 2);
    answer(enterKey);
    EXPECT_EQ(lastVerdict(), std::optional(true));
}

TEST_F(WordEditingPracticeTest, WithoutAStartingTextEveryKeyIsJudgedByItsCodeAndNothingIsTyped)
{
    // The task text is the string null, which the controller reports as no preloaded text; both
    // sub-tasks then become key-only input.
    storeEdits({{u"null"_s, {{u"क"_s, cursor}, {u"म"_s, anyOf}}}});
    start();
    EXPECT_TRUE(controller->noPreloadedText());
    EXPECT_EQ(box().text(), QString());
    answer(keyFor(u"क"_s));
    EXPECT_EQ(lastVerdict(), std::optional(true));
    EXPECT_EQ(controller->input(), WordEditingInput::keyOnly);
    EXPECT_EQ(box().text(), QString());
    // The second sub-task expects म, so क is now wrong, and the box still stays empty.
    answer(keyFor(u"क"_s));
    EXPECT_EQ(lastVerdict(), std::optional(false));
    EXPECT_EQ(box().text(), QString());
}

}  // namespace
}  // namespace tavrinex
