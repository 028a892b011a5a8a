/*
 * Gives typed, checked reads of one JSON object's members. The constructor rejects anything but an
 * object. Each reader finds the key through member. The optional readers treat a missing member
 * and JSON null alike as absent. Otherwise a value of the wrong kind raises an AppError built by
 * failKind from the key, the expected kind and describe's name for what was found. array,
 * objectMember, present and textList instead require the member.
 */
#include "home/data/model/json_fields.h"

#include <limits>

namespace tavrinex {
namespace {

QString keyText(std::string_view key)
{
    // The size is passed explicitly, so the view need not end in a null character.
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Integers are kept in 64 signed bits; the parser gives non-negative ones as unsigned.
bool fitsInteger(const JsonValue& value)
{
    // A value above qint64's maximum is rejected. For example, 9223372036854775807 fits, but
    // 9223372036854775808 parses as unsigned and fails. A real number such as 3.0 is never an
    // integer here.
    return value.is_number_integer() &&
           (!value.is_number_unsigned() ||
            value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()));
}

QString describe(const JsonValue* value)
{
    if (value == nullptr)
        return QStringLiteral("nothing");
    switch (value->type()) {
    case JsonValue::value_t::null:
        return QStringLiteral("null");
    case JsonValue::value_t::boolean:
        return QStringLiteral("a flag");
    case JsonValue::value_t::number_integer:
        return QStringLiteral("an integer");
    case JsonValue::value_t::number_unsigned:
        // An unsigned value beyond qint64's range gets its own wording, so the message explains
        // why an integer was refused.
        return fitsInteger(*value) ? QStringLiteral("an integer") : QStringLiteral("an integer out of range");
    case JsonValue::value_t::number_float:
        return QStringLiteral("a real number");
    case JsonValue::value_t::string:
        return QStringLiteral("a text");
    case JsonValue::value_t::array:
        return QStringLiteral("an array");
    case JsonValue::value_t::object:
        return QStringLiteral("an object");
    default:
        return QStringLiteral("a value of another kind");
    }
}

[[noreturn]] void failKind(std::string_view key, const char* expected, const JsonValue* found)
{
    // For example, key "id" holding "7" in integer() gives "\"id\": expected an integer or null,
    // found a text".
    throw AppError(u'"' + keyText(key) + QStringLiteral("\": expected ") + QLatin1StringView(expected) +
                   QStringLiteral(", found ") + describe(found));
}

// Missing and null count alike here; the required readers check for nullptr themselves, so a null
// there is reported as "found null".
bool isAbsent(const JsonValue* value) { return value == nullptr || value->is_null(); }

}  // namespace

JsonFields::JsonFields(const JsonValue& value) : object_(value)
{
    if (!value.is_object())
        throw AppError(QStringLiteral("expected an object, found ") + describe(&value));
}

const JsonValue* JsonFields::member(std::string_view key) const
{
    // Returns a pointer to the member, or nullptr when the key is missing.
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

const JsonValue& JsonFields::nullValue()
{
    // A single static null is built on first use and shared by all calls; any() copies it when the
    // key is missing.
    static const JsonValue null;
    return null;
}

std::optional<qint64> JsonFields::integer(std::string_view key) const
{
    const JsonValue* value = member(key);
    if (isAbsent(value))
        return std::nullopt;
    if (fitsInteger(*value))
        return value->get<qint64>();
    // failKind never returns, so no return statement is needed after it.
    failKind(key, "an integer or null", value);
}

std::optional<QString> JsonFields::text(std::string_view key) const
{
    const JsonValue* value = member(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value->is_string())
        failKind(key, "a text or null", value);
    // The stored bytes are decoded as UTF-8.
    return QString::fromStdString(value->get_ref<const std::string&>());
}

std::optional<bool> JsonFields::flag(std::string_view key) const
{
    const JsonValue* value = member(key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value->is_boolean())
        failKind(key, "true, false or null", value);
    return value->get<bool>();
}

std::optional<double> JsonFields::floating(std::string_view key) const
{
    const JsonValue* value = member(key);
    if (isAbsent(value))
        return std::nullopt;
    // Integers are accepted too and converted, so 5 reads as 5.0.
    if (!value->is_number())
        failKind(key, "a number or null", value);
    return value->get<double>();
}

QStringList JsonFields::textList(std::string_view key) const
{
    QStringList texts;
    // array() throws on a missing or null member, so, unlike text(), a list is required. A bad
    // element is reported under the list's key, with that element's kind.
    for (const JsonValue& element : array(key)) {
        if (!element.is_string())
            failKind(key, "an array of texts", &element);
        texts << QString::fromStdString(element.get_ref<const std::string&>());
    }
    return texts;
}

// False for a null member as well as for a missing one.
bool JsonFields::has(std::string_view key) const { return !isAbsent(member(key)); }

JsonValue JsonFields::any(std::string_view key) const
{
    const JsonValue* value = member(key);
    // A member that is present is returned as it is, null included.
    return value != nullptr ? *value : nullValue();
}

const JsonValue& JsonFields::array(std::string_view key) const
{
    const JsonValue* value = member(key);
    // A null member fails here just like a missing one.
    if (value == nullptr || !value->is_array())
        failKind(key, "an array", value);
    return *value;
}

const JsonValue& JsonFields::objectMember(std::string_view key) const
{
    const JsonValue* value = member(key);
    if (value == nullptr || !value->is_object())
        failKind(key, "an object", value);
    return *value;
}

const JsonValue& JsonFields::present(std::string_view key) const
{
    const JsonValue* value = member(key);
    // A missing member reports "found nothing" and a null one reports "found null".
    if (isAbsent(value))
        failKind(key, "a value", value);
    return *value;
}

void JsonFields::failUnknownText(std::string_view key)
{
    // The message names only the key, not the text that was rejected.
    throw AppError(u'"' + keyText(key) + QStringLiteral("\": not one of the known texts"));
}

}  // namespace tavrinex
