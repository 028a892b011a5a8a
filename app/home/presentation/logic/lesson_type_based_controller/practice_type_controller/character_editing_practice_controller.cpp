/*
 * Turns each right key in the character editing lesson into a box change and speech. appendedText
 * decides what a right answer adds at the end of the box, and rightAnswer applies it, saves the
 * accepted text and picks what is spoken; speakRemovedCharacter names what an editing key took
 * out. lastAcceptedText_ is rewritten after every right answer, so that restoreAfterWrong can put
 * it back on a wrong key. leftArrowAtStartCount_ carries across answers.
 */
#include "home/presentation/logic/lesson_type_based_controller/practice_type_controller/character_editing_practice_controller.h"

#include "home/presentation/logic/lesson_type_based_controller/lesson_core/expected_key_code.h"

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {

CharacterEditingPracticeController::CharacterEditingPracticeController(LessonServices& services, ScreenContext& screen,
                                                                       LessonSettings settings)
    : TextBoxPracticeController(services, screen, policy(), std::move(settings))
{
}

TextBoxPolicy CharacterEditingPracticeController::policy()
{
    TextBoxPolicy policy = textBoxPracticePolicy();
    // The one change from the shared text-box policy: a failure is marked when speech starts.
    policy.lesson.feedbackFailure = FeedbackFailure::markWhenSpeechStarts;
    return policy;
}

QString CharacterEditingPracticeController::appendedText() const
{
    // No sub-task loaded means nothing is appended.
    if (!record().subTask)
        return {};
    // The key code of the expected input, or empty when it has none, trimmed before the
    // comparisons below.
    const QString expected = expectedKeyCode(record().subTask->expectedInput).value_or(QString()).trimmed();
    // When the course's check reports a space tap, a single blank is appended, whatever blanks the
    // stored input holds.
    if (CommonFunctionUtil::shared().checkSpaceTapped(courseLanguage(), expected))
        return u" "_s;
    // Editing and arrow keys add no text; for example, an expected Backspace returns empty here,
    // so rightAnswer leaves the box as the key left it.
    for (const auto editingKey : {named_keys::backspace, named_keys::deleteKey, named_keys::arrowLeft,
                                  named_keys::arrowRight})
        if (expected == editingKey)
            return {};
    // As stored: its blanks are part of the line.
    return record().subTask->expectedInput;
}

void CharacterEditingPracticeController::rightAnswer(const QString& pressedKeyCode)
{
    TextBoxModel& box = textBox();
    const QString appended = appendedText();
    // Only character answers rewrite the text; after an editing key, the box's own edit stands.
    if (!appended.isEmpty()) {
        box.replaceText(box.text() + appended);
        acceptSelection();
        box.takeListFromText();
    }
    // Saved after any change, so a later wrong key restores exactly this text.
    lastAcceptedText_ = box.text();

    const bool left = pressedKeyCode == named_keys::arrowLeft;
    const bool arrow = left || pressedKeyCode == named_keys::arrowRight;
    if (pressedKeyCode == named_keys::backspace || pressedKeyCode == named_keys::deleteKey)
        speakRemovedCharacter();
    else if (!appended.isEmpty() && appended.trimmed().isEmpty())
        // A blank has no key name worth hearing; it is "space" as the cursor speech says it.
        typedTextSpeech().speakTextOnScreenAfterCursor(u"space"_s);
    else if (!arrow)
        typedTextSpeech().playCharacterSoundPressedByUser(pressedKeyCode);

    // Any right answer other than Left with the cursor at 0 resets the count to 0.
    leftArrowAtStartCount_ = left && box.cursor() == 0 ? leftArrowAtStartCount_ + 1 : 0;
    // From the second Left in a row at the start, a beep replaces the speech; counts 1, 2, 3 give
    // speech, beep, beep.
    if (leftArrowAtStartCount_ >= 2)
        typedTextSpeech().playBeepSound();
    else if (arrow)
        typedTextSpeech().speakTextAfterCurrentCursorPosition(box.content().value());
}

void CharacterEditingPracticeController::speakRemovedCharacter()
{
    TextBoxModel& box = textBox();
    // Backspace at the start and Delete at the end remove nothing, so nothing is said.
    if (box.text().size() >= box.typedCharacters().size())
        return;
    // The box removed the character at its cursor's new place.
    if (const auto removed = box.takeTypedCharacterAt(box.cursor()))
        typedTextSpeech().playCharSoundDeletedByEditingKeys(*removed == u" " ? u"space"_s : *removed);
}

void CharacterEditingPracticeController::restoreAfterWrong()
{
    // The text goes back first and then the selection, so the selection lands on the restored
    // text.
    textBox().replaceText(lastAcceptedText_);
    restoreSelection();
}

}  // namespace tavrinex
