#pragma once

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/lesson_type_policy.h"

#include <QStringList>

#include <chrono>

namespace tavrinex {

// When the box takes the course character of a key.
enum class TextBoxTyping { onKeyDown, onKeyUp, none };

// Where a sub-task's success text stands while it is shown.
enum class SuccessTextPlace { belowBox, aboveAndBelowBox, hidden };

// What Tab does: a beep and the focus back into the box, or only the focus when it was lost.
enum class TabKey { beepAndFocus, focusIfLost };

// How the text-box lesson types differ, as plain data; the defaults are word practice's.
struct TextBoxPolicy {
    LessonTypePolicy lesson;
    // The screen: the box's fixed width, and the sub-task success text at 20 points rather than
    // the theme's size.
    int boxWidth = 200;
    bool largeSubTaskSuccessText = true;
    SuccessTextPlace successTextPlace = SuccessTextPlace::belowBox;
    TextBoxTyping typing = TextBoxTyping::onKeyDown;
    // From the typing key-down to the character's sound.
    std::chrono::milliseconds characterSoundDelay{30};
    TabKey tab = TabKey::beepAndFocus;
    // Left and Right speech, the word speech of Ctrl+Left and Ctrl+Right, Backspace and Delete.
    bool cursorSpeechAndEditing = true;
    // Backspace and Delete take from the typed list at every key-up and say what they removed;
    // else the type applies them itself, or they edit nothing.
    bool backspaceAndDeleteOnEveryKeyUp = true;
    // Left and Right speak before F1 opens the help keys (their at-start count sees F1).
    bool cursorSpeechBeforeHelpKeys = false;
    // F7 spells the expected answer.
    bool spellsWithF7 = true;
    // lastCursorOffset follows each key-up.
    bool recordsCursor = true;
    // The box grows with its lines, and Up and Down move the cursor by a line.
    bool multiLine = false;
    // The box is on the screen only while the record holds a task with preloaded text.
    bool boxOnlyWithTaskText = false;
    // A right answer stays in the box through its success text; else the box is emptied as
    // soon as the right dialog has closed.
    bool answerShownThroughSuccess = true;
    // The sub-task's success text is drawn while it sounds.
    bool showsSubTaskSuccessText = true;
    // What Backspace and Delete removed is spoken with the punctuation's names.
    bool removedTextPunctuationNames = true;
    // Removed characters that say nothing.
    QStringList silentRemovals;
    // The text-box practice frame: from a right answer to its right dialog.
    std::chrono::milliseconds rightDialogDelay{2000};
};

// Word practice: Enter is the answer, the modifiers' own releases are key-ups of their own.
inline TextBoxPolicy wordPracticePolicy()
{
    TextBoxPolicy policy;
    policy.lesson.modifierRelease = ModifierRelease::counted;
    policy.lesson.answerKeys = {QString(named_keys::enter)};
    policy.lesson.extraPlayers = {LessonPlayer::beep, LessonPlayer::spellWord};
    policy.lesson.subLessonSuccess = true;
    // A spoken success text leads to the next task without completing the instruction players.
    policy.lesson.markInstructionPlayersBeforeNextTask = false;
    return policy;
}

// The text-box practice types: the box never takes typed text, the lesson judges each key by
// its identity and the type speaks what the box shows; Tab beeps and is judged too.
inline TextBoxPolicy textBoxPracticePolicy()
{
    TextBoxPolicy policy;
    policy.lesson.modifierRelease = ModifierRelease::skippedAfterShiftOrControl;
    policy.lesson.extraPlayers = {LessonPlayer::beep};
    policy.largeSubTaskSuccessText = false;
    policy.typing = TextBoxTyping::none;
    policy.cursorSpeechAndEditing = false;
    policy.spellsWithF7 = false;
    policy.recordsCursor = false;
    return policy;
}

}  // namespace tavrinex
