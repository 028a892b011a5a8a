/*
 * Routes the key questions to course_keys, adding the modifiers the registered keyboard holds at
 * the moment of the call.
 */
#include "core/util/common_functions/common_function_util.h"
#include "core/util/keys/course_key_identity.h"
#include "platform/keyboard.h"

namespace tavrinex {
namespace {

// No keyboard gives a default HeldModifiers, that is, nothing held.
HeldModifiers heldOn(const Keyboard* keyboard) { return keyboard ? keyboard->heldModifiers() : HeldModifiers{}; }

}  // namespace

// Only the pointer is kept, not ownership, so it must be reset to nullptr before the keyboard
// goes.
void CommonFunctionUtil::setKeyboard(Keyboard* keyboard) { keyboard_ = keyboard; }

QString CommonFunctionUtil::getLanguageSpecificKeyCode(const KeyEvent& event) const
{
    return course_keys::getLanguageSpecificKeyCode(event, heldOn(keyboard_));
}

std::optional<QString> CommonFunctionUtil::getLanguageSpecificCharacter(
    const KeyEvent& event, const std::optional<QString>& courseLanguage) const
{
    return course_keys::getLanguageSpecificCharacter(event, heldOn(keyboard_), courseLanguage);
}

bool CommonFunctionUtil::checkSpaceTapped(const std::optional<QString>& courseLanguage, const QString& keyCode) const
{
    // Needs no modifiers, so the keyboard is not consulted.
    return course_keys::checkSpaceTapped(courseLanguage, keyCode);
}

}  // namespace tavrinex
