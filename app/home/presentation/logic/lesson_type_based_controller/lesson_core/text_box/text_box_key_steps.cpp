/*
 * Handles the text box's keys in two phases. keyDown applies editing keys and may type a
 * character; keyUp runs Tab, word and cursor speech and the optional Backspace or Delete before
 * the lesson's commands, and keyUpDone records the cursor after them. keyDown, keyUp,
 * typeReleasedKey and keyUpDone do nothing once dispose has released guard_.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/text_box/text_box_key_steps.h"

#include "core/util/keys/course_key_identity.h"
#include "core/util/keys/named_keys.h"
#include "platform/diagnostic_log.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

constexpr std::uint64_t backspaceKey = 4294967304;
constexpr std::uint64_t deleteKey = 4294967423;
constexpr std::uint64_t leftKey = 4294968066;
constexpr std::uint64_t rightKey = 4294968067;
constexpr std::uint64_t homeKey = 4294968070;
constexpr std::uint64_t endKey = 4294968069;
constexpr std::uint64_t upKey = 4294968068;
constexpr std::uint64_t downKey = 4294968065;

// Up and Down count as editing keys only in a multi-line box; otherwise they, like any unlisted
// key, give nullopt and keyDown goes on to its typing check.
std::optional<BoxEditingKey> editingKeyOf(std::uint64_t logicalKey, bool multiLine)
{
    switch (logicalKey) {
    case upKey:
        return multiLine ? std::optional(BoxEditingKey::up) : std::nullopt;
    case downKey:
        return multiLine ? std::optional(BoxEditingKey::down) : std::nullopt;
    case leftKey:
        return BoxEditingKey::left;
    case rightKey:
        return BoxEditingKey::right;
    case homeKey:
        return BoxEditingKey::home;
    case endKey:
        return BoxEditingKey::end;
    case backspaceKey:
        return BoxEditingKey::backspace;
    case deleteKey:
        return BoxEditingKey::deleteKey;
    default:
        return std::nullopt;
    }
}

// The key code a typed character is voiced by: Control wins over Shift at key-down.
QString typingKeyCode(const KeyEvent& event, HeldModifiers held, const std::optional<QString>& course)
{
    // Unlike textBoxKeyIdentity, Control wins here when both modifiers are held, and the German
    // course maps every key, not only those with one-character labels.
    if (course && course->toLower() == u"de")
        return course_keys::getLanguageSpecificKeyCode(event, held);
    const QString id = QString::number(event.logicalKey);
    if (held.control)
        return named_keys::controlPrefix + id;
    return held.shift ? named_keys::shiftPrefix + id : id;
}

}  // namespace

TextBoxKeySteps::TextBoxKeySteps(Scheduler& scheduler, TextBoxModel& box, TypedTextSpeech& speech,
                                 const TextBoxPolicy& policy, std::optional<QString> courseLanguage)
    : scheduler_(scheduler), box_(box), speech_(speech), policy_(policy), courseLanguage_(std::move(courseLanguage))
{
}

void TextBoxKeySteps::dispose() { guard_.release(); }

void TextBoxKeySteps::keyDown(const KeyEvent& event, HeldModifiers held)
{
    if (guard_.isReleased())
        return;
    // An editing key goes straight to the box with the held modifiers and is never typed.
    if (const auto editing = editingKeyOf(event.logicalKey, policy_.multiLine))
        return box_.applyEditingKey(*editing, held.control, held.shift);
    // Typing ignores keyboardBlocked: the box takes characters while a dialog is open.
    if (!event.repeat && event.label.size() == 1 && policy_.typing == TextBoxTyping::onKeyDown)
        type(event, held);
}

void TextBoxKeySteps::type(const KeyEvent& event, HeldModifiers held)
{
    const auto character = course_keys::getLanguageSpecificCharacter(event, held, courseLanguage_);
    if (!character)
        return;
    // The character enters the box at once; its sound follows after characterSoundDelay, wrapped
    // in guard_ so the delayed call is tied to this object's lifetime.
    box_.insert(*character);
    const QString keyCode = typingKeyCode(event, held, courseLanguage_).trimmed();
    scheduler_.runAfter(policy_.characterSoundDelay,
                        guard_.wrap([this, keyCode] { speech_.playCharacterSoundPressedByUser(keyCode); }));
}

bool TextBoxKeySteps::keyUp(const QString& keyCode, bool helpKeysOpen)
{
    if (guard_.isReleased())
        return false;
    if (keyCode == named_keys::tab) {
        if (policy_.tab == TabKey::beepAndFocus)
            speech_.playBeepSound();
        box_.placeCursorIfNone();
    }
    // Nothing more runs when the policy turns speech and editing off, or when help keys are
    // opening and the policy does not speak the cursor before them.
    if ((helpKeysOpen && !policy_.cursorSpeechBeforeHelpKeys) || !policy_.cursorSpeechAndEditing)
        return false;
    // Copied before any speech step, so cursorSpeech reads the cursor and text as they stood at
    // the start of this key-up.
    const TextBoxContent before = box_.content().value();
    if (wordSpeech(keyCode))
        return true;
    cursorSpeech(keyCode, before);
    if (helpKeysOpen)
        return false;
    if (policy_.backspaceAndDeleteOnEveryKeyUp && keyCode == named_keys::backspace)
        backspace();
    if (policy_.backspaceAndDeleteOnEveryKeyUp && keyCode == named_keys::deleteKey)
        deleteKey();
    return false;
}

bool TextBoxKeySteps::wordSpeech(const QString& keyCode)
{
    const bool left = keyCode == named_keys::controlArrowLeft;
    if (!left && keyCode != named_keys::controlArrowRight)
        return false;
    const int cursor = box_.cursor();
    const QString& text = box_.text();
    // Counts consecutive Ctrl+Left presses with the cursor at 0: the first still speaks the word,
    // the second and later beep, and any other case resets the count to 0.
    controlLeftAtStartCount_ = cursor == 0 && left ? controlLeftAtStartCount_ + 1 : 0;
    if (cursor >= 0) {
        // A cursor at the text's end has no word after it and beeps; a negative cursor gives no
        // sound, but the cursor is still recorded.
        if (controlLeftAtStartCount_ < 2 && cursor < text.size()) {
            const QString word = TypedTextSpeech::wordAfterCursor(text, cursor);
            logDeveloper(u"This text is being readen by tts "_s + word);
            speech_.speakTextDueToControlNavigationPressed(word);
        } else {
            speech_.playBeepSound();
        }
    }
    keyUpDone();
    return true;
}

void TextBoxKeySteps::cursorSpeech(const QString& keyCode, const TextBoxContent& before)
{
    const bool left = keyCode == named_keys::arrowLeft;
    // Updated before the arrow check, so any other key breaks the run; e.g. Left, Left at position
    // 0 speaks, then beeps.
    leftArrowAtStartCount_ = before.cursor() == 0 && left ? leftArrowAtStartCount_ + 1 : 0;
    if (!left && keyCode != named_keys::arrowRight)
        return;
    if (leftArrowAtStartCount_ < 2)
        speech_.speakTextAfterCurrentCursorPosition(before);
    else
        speech_.playBeepSound();
}

void TextBoxKeySteps::typeReleasedKey(const KeyEvent& event, HeldModifiers held, const QString& keyCode)
{
    if (guard_.isReleased())
        return;
    const auto character = course_keys::getLanguageSpecificCharacter(event, held, courseLanguage_);
    if (!character || box_.cursor() < 0)
        return;
    if (keyCode != named_keys::arrowLeft && keyCode != named_keys::arrowRight && keyCode != named_keys::enter)
        speech_.playCharacterSoundPressedByUser(keyCode);
    box_.insert(*character);
}

void TextBoxKeySteps::backspace()
{
    if (!courseLanguage_)
        return;
    const auto removed = box_.backspace();
    // Characters in silentRemovals are removed without a sound; a removed space is heard as the
    // word space.
    if (removed && !policy_.silentRemovals.contains(*removed))
        speech_.playCharSoundDeletedByEditingKeys(*removed == u" " ? u"space"_s : *removed);
}

void TextBoxKeySteps::deleteKey()
{
    if (!courseLanguage_)
        return;
    // Unlike backspace, every Delete result is voiced, with no silentRemovals check.
    const QString removed = box_.takeDeleted();
    speech_.playCharSoundDeletedByEditingKeys(removed == u" " ? u"space"_s : removed);
}

void TextBoxKeySteps::keyUpDone()
{
    if (!guard_.isReleased() && policy_.recordsCursor && !cursorRecordPaused_)
        box_.recordCursor();
}

}  // namespace tavrinex
