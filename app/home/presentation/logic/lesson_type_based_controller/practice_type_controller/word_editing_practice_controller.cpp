/*
 * Runs word editing sub-tasks on the text-box practice frame. On each key ownCommand reads the
 * sub-task's type name into input_, pauses cursor recording for exact keys and applies the key-up
 * typing, Backspace and Delete the name allows; judgeAnswer then checks the outcome by input_. A
 * right answer applies an exact key and records the cursor, a wrong one reloads the task's text or
 * rewrites the list. displayStep loads text at the first task and at later ones, and
 * noPreloadedText_, set only at the first load, steers the restore.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/word_editing_practice_controller.h"

#include "core/util/keys/course_key_identity.h"
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/preloaded_text.h"
#include "platform/diagnostic_log.h"

#include <algorithm>
#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// The column may hold any number; the box clamps it to its text.
int offsetOf(qint64 stored) { return int(std::clamp<qint64>(stored, 0, INT_MAX)); }

}  // namespace

WordEditingPracticeController::WordEditingPracticeController(LessonServices& services, ScreenContext& screen,
                                                             LessonSettings settings)
    : TextBoxPracticeController(services, screen, policy(), std::move(settings))
{
}

// Enter is the only answer key, typing happens on key-up, Tab focuses only when the focus was
// lost, and the cursor is recorded; Backspace and Delete are not applied on every key-up,
// ownCommand applies them only where the type name allows.
TextBoxPolicy WordEditingPracticeController::policy()
{
    TextBoxPolicy policy = textBoxPracticePolicy();
    policy.lesson.answerKeys = {QString(named_keys::enter)};
    // As word practice: a spoken success text leads on without completing the instructions.
    policy.lesson.markInstructionPlayersBeforeNextTask = false;
    policy.typing = TextBoxTyping::onKeyUp;
    policy.tab = TabKey::focusIfLost;
    policy.cursorSpeechAndEditing = true;
    policy.backspaceAndDeleteOnEveryKeyUp = false;
    policy.recordsCursor = true;
    return policy;
}

// Without a sub-task there is no name, which wordEditingInputOf reads as text (keyOnly without a
// starting text) and wordEditingKeyUpEdits as no edits.
std::optional<QString> WordEditingPracticeController::typeName() const
{
    if (!record().subTask)
        return std::nullopt;
    return Constants::expectedInputTypeWithIdMap.value(record().subTask->expectedInputTypeId);
}

// The stored column is clamped to 0..INT_MAX and no sub-task gives 0; for example -3 gives 0,
// while a value past the text is left for the box to clamp.
int WordEditingPracticeController::startingCursorPos() const
{
    return record().subTask ? offsetOf(record().subTask->startingCursorPos) : 0;
}

// The first call that has a task loads its text at the starting cursor and notes whether it had a
// starting text; calls before any task do nothing.
void WordEditingPracticeController::displayStep()
{
    const TaskTableData* task = record().task ? &*record().task : nullptr;
    if (!started_) {
        if (!task)
            return;
        started_ = true;
        noPreloadedText_ = tavrinex::noPreloadedText(*task);
        textBox().load(preloadedText(*task), startingCursorPos());
        logDeveloper(u"typedCharacters :- "_s + textBox().typedCharacters().join(u", "_s));
        return;
    }
    // Later tasks reload only when the last input was not exact and the new task has text;
    // otherwise the caret goes back to the box's last cursor offset and the edited text stays.
    if (!task)
        return;
    // An exact key's result carries on into the next task.
    if (input_ != WordEditingInput::exact && !preloadedText(*task).isEmpty())
        textBox().load(preloadedText(*task), startingCursorPos());
    else
        textBox().setSelection(TextSelection::caret(textBox().lastCursorOffset()));
}

// Only the frame's own commands return true; every other path returns false, also after the box
// was edited.
bool WordEditingPracticeController::ownCommand(const QString& keyCode)
{
    if (TextBoxPracticeController::ownCommand(keyCode))
        return true;
    if (!record().subTask)
        return false;
    const std::optional<QString> name = typeName();
    // input_ is refreshed on every key before the block check, so it follows the current sub-task
    // even when the keyboard is blocked and no edit is made.
    input_ = wordEditingInputOf(name, noPreloadedText_);
    // An exact key is written by its judgement, which records the cursor itself.
    textBoxKeySteps().pauseCursorRecord(input_ == WordEditingInput::exact);
    // While blocked no edit is applied here; restoreWhileBlocked undoes what the box itself did.
    if (Constants::keyboardBlocked)
        return false;
    const WordEditingKeyUpEdits edits = wordEditingKeyUpEdits(name, input_);
    // Typing uses the released key and what was held at release; with an "any" name the typing and
    // the Backspace or Delete step can both run for the same key.
    if (edits.typing)
        textBoxKeySteps().typeReleasedKey(releasedKey(), heldAtRelease(), keyCode);
    if (edits.backspace && keyCode == named_keys::backspace)
        textBoxKeySteps().backspace();
    if (edits.deleteKey && keyCode == named_keys::deleteKey)
        textBoxKeySteps().deleteKey();
    return false;
}

bool WordEditingPracticeController::anyKeyAnswers() const
{
    // True for exact, keyOnly, backSpace and deleteKey; false for text and cursor, which are
    // confirmed with Enter.
    return input_ != WordEditingInput::text && input_ != WordEditingInput::cursor;
}

Judgement WordEditingPracticeController::judgeAnswer(const QString& pressedKeyCode)
{
    // Without a sub-task the key is judged against no expected key.
    if (!record().subTask)
        return judgeAgainst(std::nullopt, pressedKeyCode);
    const SubTaskTableData& subTask = *record().subTask;
    // byKey is worked out for every input but only exact and keyOnly return it.
    const Judgement byKey = judgeAgainst(expectedKeyCode(subTask.expectedInput), pressedKeyCode);
    const TextBoxModel& box = textBox();
    const QString trimmedBox = box.text().trimmed();
    bool right = false;
    switch (input_) {
    case WordEditingInput::exact:
    case WordEditingInput::keyOnly:
        return byKey;
    case WordEditingInput::cursor:
        // The expected column is clamped into the text: an expected 12 in a 5-character box asks
        // for the cursor at 5.
        right = box.cursor() == std::min(offsetOf(subTask.expectedCursorPos), int(box.text().size()));
        break;
    case WordEditingInput::backSpace:
        // The last key must itself be Backspace (Delete below), and the trimmed box must equal the
        // expected input, which is compared untrimmed.
        right = pressedKeyCode == named_keys::backspace && trimmedBox == subTask.expectedInput;
        break;
    case WordEditingInput::deleteKey:
        right = pressedKeyCode == named_keys::deleteKey && trimmedBox == subTask.expectedInput;
        break;
    case WordEditingInput::text:
        // Only the trimmed box must match here, whatever key was pressed.
        right = trimmedBox == subTask.expectedInput;
        break;
    }
    return right ? Judgement::right : Judgement::wrong;
}

// Runs after the frame copied the box's selection into currentSelection; an exact key is applied
// first so the recorded cursor includes its effect.
void WordEditingPracticeController::rightAnswer(const QString& pressedKeyCode)
{
    if (input_ == WordEditingInput::exact)
        applyExactKey(pressedKeyCode);
    textBox().recordCursor();
}

void WordEditingPracticeController::applyExactKey(const QString& pressedKeyCode)
{
    TextBoxModel& box = textBox();
    // A key with a course character is spoken (except the arrows and Enter) and inserted;
    // Backspace and Delete take their character from the box and speak a removed space as "space".
    if (const auto character = course_keys::characterOfKeyCode(pressedKeyCode, courseLanguage())) {
        if (pressedKeyCode != named_keys::arrowLeft && pressedKeyCode != named_keys::arrowRight &&
            pressedKeyCode != named_keys::enter)
            typedTextSpeech().playCharacterSoundPressedByUser(pressedKeyCode.trimmed());
        // Inserted within the list whatever the cursor says.
        box.insert(*character);
    } else if (pressedKeyCode == named_keys::backspace) {
        // The box removed a character at key-down; the list decides what stays.
        const auto removed = box.backspace(true);
        // When backspace removed nothing, the list is written back at the last cursor offset and
        // nothing is spoken.
        if (removed)
            typedTextSpeech().playCharSoundDeletedByEditingKeys(*removed == u" " ? u"space"_s : *removed);
        else
            box.writeList(box.lastCursorOffset());
    } else if (pressedKeyCode == named_keys::deleteKey) {
        logDeveloper(u"Text on screen is "_s + box.text());
        const QString removed = box.takeDeleted();
        typedTextSpeech().playCharSoundDeletedByEditingKeys(removed == u" " ? u"space"_s : removed);
    }
}

void WordEditingPracticeController::restoreWhileBlocked()
{
    // The box is rewritten from its list, dropping whatever the box applied for the key.
    textBox().writeList();
    logDeveloper(u"639 "_s + textBox().text());
}

void WordEditingPracticeController::restoreAfterWrong()
{
    TextBoxModel& box = textBox();
    // With a starting text the whole task text is reloaded at the starting cursor; without one, an
    // empty list only moves the caret to the starting place, and typed characters are written back
    // at the last cursor offset.
    if (!noPreloadedText_) {
        // The task's own text: the edits of its earlier sub-tasks are undone with it.
        const TaskTableData* task = walk().task();
        box.load(task ? preloadedText(*task) : QString(), startingCursorPos());
    } else if (box.typedCharacters().isEmpty()) {
        box.setSelection(TextSelection::caret(startingCursorPos()));
    } else {
        box.writeList(box.lastCursorOffset());
    }
}

}  // namespace tavrinex
