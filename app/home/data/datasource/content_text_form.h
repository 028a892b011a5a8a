#pragma once

#include "core/util/enums/enum_text.h"
#include "core/util/http/json_document.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace tavrinex {

// The text in which downloaded content keeps a value in a text column: a text unchanged, a
// number in decimal, a flag as "true" or "false", an enumeration value as "LessonTypeName.CHARACTER_PRACTICE", and a missing
// or null value as the four letters "null".

QString textForm(const std::optional<QString>& value);
QString textForm(const std::optional<qint64>& value);
// "true" or "false".
QString textForm(const std::optional<bool>& value);
// A value of any kind: texts unchanged, numbers in decimal, flags "true"/"false", arrays and
// objects as compact JSON.
QString textForm(const JsonValue& value);

template <typename E>
    requires std::is_enum_v<E>
QString textForm(const std::optional<E>& value)
{
    return value ? enumTextForm(*value) : QStringLiteral("null");
}

}  // namespace tavrinex
