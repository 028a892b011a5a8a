#pragma once

#include <QString>

#include <optional>

namespace tavrinex {

// The rules of the form fields, each over the text exactly as given: the alert text when the
// field fails, none when it passes.
using FieldFailure = std::optional<QString>;

namespace field_rules {

FieldFailure userName(const QString& userName);
// 8 to 20 characters, none of them a line break.
FieldFailure password(const QString& password);
// Equal to the password, letter case included.
FieldFailure confirmation(const QString& confirmation, const QString& password);
// Letters of any script, blanks, full stops, commas and apostrophes; no digits and none of the
// other ASCII signs.
FieldFailure name(const QString& name);
// 10 to 12 digits, optionally after "+9" or "09".
FieldFailure mobileNumber(const QString& mobile);
FieldFailure email(const QString& email);
FieldFailure gender(const QString& gender);
FieldFailure birthDate(const QString& date);
FieldFailure birthMonth(const QString& month);
FieldFailure birthYear(const QString& year);
FieldFailure state(const QString& state);
FieldFailure reasonType(const QString& reason);
FieldFailure lesson(const QString& lesson);
FieldFailure reasonDetails(const QString& details);

}  // namespace field_rules
}  // namespace tavrinex
