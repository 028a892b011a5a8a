#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace tavrinex {

// Names of an enumeration declared with TAVRINEX_ENUM: its own name and its values' names in
// declaration order.
template <typename E>
struct EnumTraits;

namespace enum_text_detail {

constexpr bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\t'; }

constexpr std::size_t countValues(std::string_view list)
{
    std::size_t count = 1;
    for (char c : list)
        count += c == ',' ? 1 : 0;
    return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> splitValues(std::string_view list)
{
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    while (index < N) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && isBlank(name.front()))
            name.remove_prefix(1);
        while (!name.empty() && isBlank(name.back()))
            name.remove_suffix(1);
        names[index++] = name;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return names;
}

}  // namespace enum_text_detail

// Declares `enum class Name { values... }` together with the names of its values, so each value's
// name is written once. Values take no explicit numbers. Use inside namespace tavrinex.
#define TAVRINEX_ENUM(Name, ...)                                                                          \
    enum class Name { __VA_ARGS__ };                                                                      \
    template <>                                                                                           \
    struct EnumTraits<Name> {                                                                             \
        static constexpr std::string_view typeName = #Name;                                               \
        static constexpr std::size_t count = enum_text_detail::countValues(#__VA_ARGS__);                 \
        static constexpr std::array<std::string_view, count> names =                                      \
            enum_text_detail::splitValues<count>(#__VA_ARGS__);                                           \
    }

// Every value of an enumeration, in declaration order.
template <typename E>
constexpr std::array<E, EnumTraits<E>::count> enumValuesOf()
{
    std::array<E, EnumTraits<E>::count> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(i);
    return values;
}

// The value's name, "KEY_ACQUAINTANCE".
template <typename E>
QString enumName(E value)
{
    const std::string_view name = EnumTraits<E>::names.at(static_cast<std::size_t>(value));
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The text form stored in the database and used as a route name, "LessonTypeName.KEY_ACQUAINTANCE".
template <typename E>
QString enumTextForm(E value)
{
    const std::string_view type = EnumTraits<E>::typeName;
    return QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())) + u'.' + enumName(value);
}

}  // namespace tavrinex
