#pragma once

#include "platform/key_event.h"

#include <QString>

#include <optional>

// What a key event means in a course. The course language code is the stored one ("MR", "HI",
// "EN_MR", "EN_HI", "EN", "EN_KN", "DE"), nothing before a course is chosen; held is the
// keyboard's modifier state at the moment of the call.
namespace tavrinex::course_keys {

// The German key identity of a key that types a character: "C" and the logical key id while
// Control is held, else the physical key's USB HID usage, with "S" in front while Shift is held.
QString getLanguageSpecificKeyCode(const KeyEvent& event, HeldModifiers held);

// The character the key press types in the course, nothing when it types none.
std::optional<QString> getLanguageSpecificCharacter(const KeyEvent& event, HeldModifiers held,
                                                    const std::optional<QString>& courseLanguage);

// The character a key identity ("C"/"S" forms, German identities in "de") types in the course.
std::optional<QString> characterOfKeyCode(const QString& keyCode, const std::optional<QString>& courseLanguage);

// Whether keyCode names the Space key, unmodified, in the course.
bool checkSpaceTapped(const std::optional<QString>& courseLanguage, const QString& keyCode);

// The key identity that an expected input (a character, shift label or key name) asks for.
std::optional<QString> keyCodeOfExpectedInput(const QString& expectedInput, const QString& courseLanguage);

}  // namespace tavrinex::course_keys
