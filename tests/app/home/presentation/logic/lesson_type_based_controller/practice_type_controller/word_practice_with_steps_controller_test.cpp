/*
 * Tests word practice with steps, where a sub-task is either a typed word judged on Enter or a
 * single special key that is itself the answer. The static rule checkSubtaskIsNonCharacter decides
 * which sub-tasks are special keys. The controller hides its input box for those sub-tasks, but
 * not for the first one. The fixture stores sub-tasks under one task, taps keys, and reads
 * judgements from the feedback dialogs opened within 1100 ms of an answer.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_practice_with_steps_controller.h"

#include "core/util/keys/keycode_mapping.h"
#include "practice_lesson.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

template <>
std::unique_ptr<WordPracticeWithStepsController>
testing::PracticeLesson<WordPracticeWithStepsController>::makeController()
{
    return std::make_unique<WordPracticeWithStepsController>(fx.services, fx.context, settings());
}

namespace {

constexpr std::uint64_t enterKey = 4294967309;
constexpr std::uint64_t tabKey = 4294967305;
constexpr std::uint64_t f7Key = 4294969351;

TEST(WordPracticeWithStepsRules, ASingleSpecialKeyIsOneKeystrokeNamingOneOfTheSpecialNamesAsStored)
{
    const QStringList names{
        u"Escape"_s,    u"F1"_s,         u"F2"_s,         u"F3"_s,          u"F4"_s,        u"F5"_s,
        u"F6"_s,        u"F7"_s,         u"F8"_s,         u"F9"_s,          u"F10"_s,       u"F11"_s,
        u"F12"_s,       u"Delete"_s,     u"delete"_s,     u"Backspace"_s,   u"BackSpace"_s, u"backspace"_s,
        u"tab"_s,       u"Tab"_s,        u"CAPS LOCK"_s,  u"caps lock"_s,   u"BackSlash"_s, u"backslash"_s,
        u"back slash"_s, u"Enter"_s,     u"enter"_s,      u"LeftShift"_s,   u"Left Shift"_s, u"RightShift"_s,
        u"Right Shift"_s, u"Control"_s,  u"control"_s,    u"auto"_s,        u"DownArrow"_s, u"UpArrow"_s,
        u"Space"_s,     u"space"_s,      u"LeftArrow"_s,  u"RightArrow"_s,  u"rightarrow"_s,
    };
    // 41 names, the same count as KeyCodeMapping's special-name table; each needs a keystroke
    // count of exactly "1".
    ASSERT_EQ(names.size(), 41);
    EXPECT_EQ(KeyCodeMapping().specialKeyCodeByName.size(), 41);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(WordPracticeWithStepsController::checkSubtaskIsNonCharacter(
            {.expectedInput = name, .keystrokesCount = u"1"_s}));
    }
    // Rejected: blanks around the name, case forms not in the table ("TAB", "Leftarrow",
    // "RIGHTARROW"), a count other than "1" or no count at all, and an ordinary letter.
    const std::pair<QString, QString> others[] = {
        {u"Tab "_s, u"1"_s}, {u" Tab"_s, u"1"_s}, {u"TAB"_s, u"1"_s}, {u"Tab"_s, u"2"_s},
        {u"Tab"_s, QString()}, {u"a"_s, u"1"_s}, {u"Leftarrow"_s, u"1"_s}, {u"RIGHTARROW"_s, u"1"_s},
    };
    for (const auto& [input, count] : others) {
        SCOPED_TRACE((input + u" x"_s + count).toStdString());
        EXPECT_FALSE(WordPracticeWithStepsController::checkSubtaskIsNonCharacter(
            {.expectedInput = input, .keystrokesCount = count}));
    }
}

class WordPracticeWithStepsTest : public testing::PracticeLesson<WordPracticeWithStepsController> {
protected:
    WordPracticeWithStepsTest() { fx.chooseCourse(u"EN"_s); }

    void store(const std::vector<testing::StoredSubTask>& subTasks)
    {
        fx.storeTasks(u"S1"_s, {{.instruction = u"Type and press"_s, .subTasks = subTasks}});
    }
    static testing::StoredSubTask key(const QString& name)
    {
        // A special-key sub-task: keystroke count "1" and the instruction "Press <name>".
        return {.expectedInput = name, .instruction = "Press " + name, .infoSuccess = u"Good"_s, .keystrokesCount = u"1"_s};
    }
    static testing::StoredSubTask word(const QString& text)
    {
        // A word sub-task; its count "3" is not "1", so the special-key rule never picks it.
        return {.expectedInput = text, .instruction = "Type " + text, .infoSuccess = u"Good"_s, .keystrokesCount = u"3"_s};
    }
    void typeAndAnswer(const QString& text)
    {
        for (const QChar key : text)
            fx.keyboard.tap(key.unicode());
        answer(enterKey);
    }
    // The feedback dialog the last answer opened: true for right; none when nothing was judged.
    std::optional<bool> judged(std::size_t dialogsBefore)
    {
        // Waits 1100 ms of virtual time; if no new dialog has opened, nothing was judged.
        fx.scheduler.advance(1100);
        if (dialogs().size() == dialogsBefore)
            return std::nullopt;
        return dialogs().back().isRightAnswer;
    }
    bool shown() const { return controller->showInputBox().value(); }
};

TEST_F(WordPracticeWithStepsTest, TheFirstSubTaskShowsTheBoxWhateverItAsksFor)
{
    store({key(u"Tab"_s)});
    start();
    // The first sub-task asks for Tab, yet the box is shown. Tab is not judged, and Enter with an
    // empty box is judged wrong.
    EXPECT_TRUE(shown());
    std::size_t before = dialogs().size();
    answer(tabKey);
    EXPECT_EQ(judged(before), std::nullopt);
    answer(enterKey);
    EXPECT_EQ(judged(before), false);
}

TEST_F(WordPracticeWithStepsTest, TheBoxHidesForASpecialKeyWhoseKeyAloneAnswersAndComesBackForTheNextWord)
{
    store({word(u"cat"_s), key(u"Tab"_s), word(u"dog"_s)});
    start();
    std::size_t before = 0;
    // "cat", then the special key: the box is shown through the success, hidden after it.
    std::vector<bool> shownWhileSuccess;
    // Records box visibility whenever a state shows the success text. For "cat" the box stays
    // shown through the success and hides once Tab is the current sub-task.
    const Subscription watch = controller->viewState().subscribe([&](const auto& s) {
        if (s.showSubTaskInfoSuccess)
            shownWhileSuccess.push_back(shown());
    });
    typeAndAnswer(u"cat"_s);
    hearEverything();
    EXPECT_EQ(shownWhileSuccess, std::vector<bool>{true});
    ASSERT_EQ(state().subTask->expectedInput, u"Tab"_s);
    EXPECT_FALSE(shown());

    // Hidden: any key is judged, Enter and a typed letter wrong, F7 not at all.
    for (const std::uint64_t wrongKey : {enterKey, std::uint64_t('x')}) {
        before = dialogs().size();
        answer(wrongKey);
        EXPECT_EQ(judged(before), false);
        hearEverything();
        EXPECT_TRUE(controller->textBox().text().isEmpty());
    }
    // F7 is neither judged nor counted as a wrong attempt here.
    const int wrongBefore = controller->wrongAttemptCount();
    before = dialogs().size();
    answer(f7Key);
    EXPECT_EQ(judged(before), std::nullopt);
    EXPECT_EQ(controller->wrongAttemptCount(), wrongBefore);
    hearEverything();
    before = dialogs().size();
    answer(tabKey);
    EXPECT_EQ(judged(before), true);
    hearEverything();
    // The word after it shows the box again and is judged on Enter only.
    ASSERT_EQ(state().subTask->expectedInput, u"dog"_s);
    EXPECT_TRUE(shown());
    before = dialogs().size();
    // On a word sub-task, Tab is not judged; only Enter is.
    answer(tabKey);
    EXPECT_EQ(judged(before), std::nullopt);
}

TEST_F(WordPracticeWithStepsTest, F7IsAnAnswerOnlyToASubTaskAskingForF7)
{
    // A sub-task whose expected input is "F7" takes F7 as its answer and judges it right.
    store({word(u"cat"_s), key(u"F7"_s)});
    start();
    typeAndAnswer(u"cat"_s);
    hearEverything();
    ASSERT_FALSE(shown());
    const std::size_t before = dialogs().size();
    answer(f7Key);
    EXPECT_EQ(judged(before), true);
}

TEST_F(WordPracticeWithStepsTest, TheBoxComesBackAfterASpokenSuccessToo)
{
    // No success recordings are stored: every success text is spoken.
    fx.storeTasks(u"S1"_s, {{.instruction = u"First"_s, .subTasks = {word(u"cat"_s), key(u"Tab"_s)}},
                            {.instruction = u"Second"_s, .subTasks = {word(u"dog"_s)}}});
    start();
    typeAndAnswer(u"cat"_s);
    hearEverything();
    ASSERT_FALSE(shown());
    answer(tabKey);
    hearEverything();
    // The box returns when the next task's word follows a special key whose success text was
    // spoken.
    ASSERT_EQ(state().subTask->expectedInput, u"dog"_s);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(state().task);
}

}  // namespace
}  // namespace tavrinex
