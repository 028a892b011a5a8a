#include "core/util/forms/field_rules.h"

#include <QRegularExpression>

namespace tavrinex::field_rules {
namespace {

// The patterns follow script-regex rules without Unicode mode, which PCRE reads differently, so
// they are spelled out for it: "." is any code unit but a line break (\n, \r, U+2028, U+2029),
// "\s" also covers the Unicode blanks, and "$" is the very end (PCRE's "$" would also accept a
// final line break). Subjects are matched per code unit, see codeUnits().
const QString anyButLineBreak = QStringLiteral(R"([^\n\r\x{2028}\x{2029}])");
const QString blank =
    QStringLiteral(R"(\t\n\x{0B}\f\r \x{A0}\x{1680}\x{2000}-\x{200A}\x{2028}\x{2029}\x{202F}\x{205F}\x{3000}\x{FEFF})");

// ^.{8,20}$
const QRegularExpression& passwordPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^%1{8,20}\z)").arg(anyButLineBreak));
    return pattern;
}

// Found anywhere in a name, it makes the name invalid.
const QRegularExpression& nameSignPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"([!@#<>?":_`~;[\]\\|=+)(*&^%0-9-])"));
    return pattern;
}

// (^(?:[+0]9)?[0-9]{10,12}$)
const QRegularExpression& mobilePattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"((^(?:[+0]9)?[0-9]{10,12}\z))"));
    return pattern;
}

// ^(([^<>()[\]\\.,;:\s@\"]+(\.[^<>()[\]\\.,;:\s@\"]+)*)|(\".+\"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$
const QRegularExpression& emailPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(([^<>()[\]\\.,;:%1@\"]+(\.[^<>()[\]\\.,;:%1@\"]+)*)|(\"%2+\"))@)"
                       R"(((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))\z)")
            .arg(blank, anyButLineBreak));
    return pattern;
}

// The patterns count and match UTF-16 code units, as the rules do: each half of a surrogate pair
// is one character (so a password of four emoji has eight). A stand-in that no pattern names
// keeps each half one unit of PCRE's UTF-16 input, and a lone half no longer makes the text
// invalid input.
QString codeUnits(const QString& text)
{
    QString units = text;
    for (QChar& unit : units) {
        if (unit.isSurrogate())
            unit = QChar::ReplacementCharacter;
    }
    return units;
}

bool found(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(codeUnits(text)).hasMatch();
}

FieldFailure failure(const QString& message) { return message; }

FieldFailure choice(const QString& text, QStringView placeholder, const QString& message)
{
    if (text.isEmpty() || text == placeholder)
        return message;
    return std::nullopt;
}

}  // namespace

FieldFailure userName(const QString& userName)
{
    if (userName.isEmpty())
        return failure(QStringLiteral("User name should not be empty"));
    return std::nullopt;
}

FieldFailure password(const QString& password)
{
    if (password.isEmpty())
        return failure(QStringLiteral("password should not be empty"));
    if (!found(passwordPattern(), password))
        return failure(QStringLiteral(
            "The password must be at least 8 characters long. Please choose your password accordingly."));
    return std::nullopt;
}

FieldFailure confirmation(const QString& confirmation, const QString& password)
{
    if (confirmation.isEmpty())
        return failure(QStringLiteral("Confirm password should not be empty"));
    if (confirmation != password)
        return failure(QStringLiteral("password and confirm password should be same"));
    return std::nullopt;
}

FieldFailure name(const QString& name)
{
    if (name.isEmpty())
        return failure(QStringLiteral("Please enter your name"));
    if (found(nameSignPattern(), name))
        return failure(QStringLiteral("Please enter valid name"));
    return std::nullopt;
}

FieldFailure mobileNumber(const QString& mobile)
{
    if (mobile.isEmpty())
        return failure(QStringLiteral("Please enter your mobile number"));
    if (!found(mobilePattern(), mobile))
        return failure(QStringLiteral("Please enter valid mobile number"));
    return std::nullopt;
}

FieldFailure email(const QString& email)
{
    if (email.isEmpty())
        return failure(QStringLiteral("Please enter your email"));
    if (!found(emailPattern(), email))
        return failure(QStringLiteral("Please enter valid email id"));
    return std::nullopt;
}

FieldFailure gender(const QString& gender)
{
    return choice(gender, u"Select", QStringLiteral("Please select gender"));
}

FieldFailure birthDate(const QString& date)
{
    return choice(date, u"Date", QStringLiteral("Please select birth date"));
}

FieldFailure birthMonth(const QString& month)
{
    return choice(month, u"Month", QStringLiteral("Please select birth month"));
}

FieldFailure birthYear(const QString& year)
{
    return choice(year, u"Year", QStringLiteral("Please select birth year"));
}

FieldFailure state(const QString& state)
{
    return choice(state, u"Select", QStringLiteral("Please select state"));
}

FieldFailure reasonType(const QString& reason)
{
    return choice(reason, u"Select", QStringLiteral("Please select your reason"));
}

FieldFailure lesson(const QString& lesson)
{
    return choice(lesson, u"Select", QStringLiteral("Please select lesson"));
}

FieldFailure reasonDetails(const QString& details)
{
    if (details.isEmpty())
        return failure(QStringLiteral("Please enter your complaint details"));
    return std::nullopt;
}

}  // namespace tavrinex::field_rules
